#pragma once
// Draws a frame list with OpenGL ES 2.0: one shader for pictures and distance-field text,
// the stencil for sight masks, atlas pages and written textures uploaded when they change.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gl/atlas.h"
#include "platform/gl/atlas_feed.h"
#include "platform/gl/draw_list.h"
#include "platform/gl/font.h"

namespace sf {

class GLRenderer {
public:
  GLRenderer();
  // Starts making both fonts on threads, so they are under way before a window opens.
  static void StartMakingFonts();
  ~GLRenderer();
  GLRenderer(const GLRenderer &) = delete;
  GLRenderer &operator=(const GLRenderer &) = delete;

  // Needs a current context; false when the shader cannot be made (said in the log).
  bool Initialize();
  // Draws the scene into the framebuffer of the given size.
  void Render(int framebufferWidth, int framebufferHeight, Color background);
  // RGBA rows from the bottom of what was drawn last.
  std::vector<uint8_t> ReadPixels(int width, int height) const;
  size_t LastDrawCalls() const { return lastDrawCalls; }

private:
  struct UploadedTexture {
    std::weak_ptr<Texture> source;
    unsigned id = 0;
    uint64_t version = 0;
  };

  // Pictures and glyphs new since the last pack go onto new pages; true when there were any.
  bool PackIfChanged();
  unsigned TextureFor(const Texture &texture);
  void DrawView(const View &view);
  void ForgetDeadTextures();

  Atlas atlas;
  Font regular;
  Font bold;
  std::unique_ptr<DrawListBuilder> builder;
  std::unique_ptr<AtlasFeed> feed;
  FrameList frame;
  std::vector<unsigned> pageTextures;
  std::unordered_map<const Texture *, UploadedTexture> textures;
  unsigned program = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  int projectionLocation = -1;
  int maskCutLocation = -1;
  int textSoftnessLocation = -1;
  size_t lastDrawCalls = 0;
};

} // namespace sf
