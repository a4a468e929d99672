// Build tool of the browser page: writes the installed game's icons, drawn by the game's art.
#include <cstdio>
#include <string>

#include "art/app_icon.h"
#include "platform/gl/png_file.h"

int main(const int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: starfold-icons FOLDER\n");
    return 2;
  }
  for (const int pixels : {192, 512}) {
    const sf::Picture icon = MakeAppIcon(pixels);
    const std::string path = std::string(argv[1]) + "/icon-" + std::to_string(pixels) + ".png";
    if (!sf::WritePng(path, icon.width, icon.height, icon.pixels)) {
      std::fprintf(stderr, "starfold-icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
