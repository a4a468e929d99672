#include "platform/web/web_storage.h"

#include <emscripten/emscripten.h>

#include "platform/files.h"

namespace sf {

namespace {
EM_JS(void, MountAndRead, (const char *dir), {
  var path = UTF8ToString(dir);
  var storage = Module.starfoldStorage = {ready: false, busy: false, again: false, stored: 0};
  FS.mkdirTree(path);
  FS.mount(IDBFS, {}, path);
  FS.syncfs(true, function(error) {
    if (error) console.warn('Starfold: the saved games could not be read from this browser: ' + error);
    storage.ready = true;
  });
});

EM_JS(int, ReadingDone, (), { return Module.starfoldStorage && Module.starfoldStorage.ready ? 1 : 0; });

EM_JS(void, StoreFolder, (), {
  var storage = Module.starfoldStorage;
  if (storage.busy) {
    storage.again = true;
    return;
  }
  storage.busy = true;
  var run = function() {
    FS.syncfs(false, function(error) {
      if (error) console.error('Starfold: the game could not be saved in this browser: ' + error);
      if (storage.again) {
        storage.again = false;
        run();
        return;
      }
      storage.busy = false;
      storage.stored++;
    });
  };
  run();
});
} // namespace

void WebStorage::Open(const std::string &dataDir) {
  Files::SetDataDir(dataDir);
  MountAndRead(dataDir.c_str());
  Files::SetChangedListener(Flush);
}

bool WebStorage::Ready() { return ReadingDone() != 0; }

void WebStorage::Flush() { StoreFolder(); }

} // namespace sf
