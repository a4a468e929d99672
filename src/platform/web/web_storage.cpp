#include "platform/web/web_storage.h"

#include <emscripten/emscripten.h>

#include <map>
#include <utility>

namespace sf {

namespace {
EM_JS(void, MountAndRead, (const char *dir), {
  var path = UTF8ToString(dir);
  // dirty: files changed and not yet stored; tickets: writers waiting for the next store; kept:
  // [ticket, failure] answers for the game to collect.
  var storage = Module.starfoldStorage = {ready: false, busy: false, dirty: {}, storing: [], tickets: [], kept: [],
                                         stored: 0};
  var reason = function(error) {
    var name = error && error.name ? error.name : String(error || 'no answer');
    return name === 'QuotaExceededError' ? 'browser storage full' : 'browser storage failed (' + name + ')';
  };
  // The files not stored yet, with the times they were written, stay noted in localStorage until
  // a store has them: if the page closes first, the next start can tell.
  var markKey = 'starfold.storing:' + path;
  storage.mark = function() {
    try {
      var stamps = {};
      Object.keys(storage.dirty).concat(storage.storing).forEach(function(file) {
        if (FS.analyzePath(file).exists) stamps[file] = FS.stat(file).mtime.getTime();
      });
      if (Object.keys(stamps).length > 0) localStorage.setItem(markKey, JSON.stringify(stamps));
      else localStorage.removeItem(markKey);
    } catch (unavailable) {}
  };
  var unfinished = function() {
    try {
      var stamps = JSON.parse(localStorage.getItem(markKey) || '{}');
      return Object.keys(stamps).filter(function(file) {
        return !FS.analyzePath(file).exists || FS.stat(file).mtime.getTime() !== stamps[file];
      });
    } catch (unreadable) {
      return [];
    }
  };
  // One transaction at a time, each with every file changed so far, so the files of one save
  // are kept together or not at all. A refused store leaves its files to the next one.
  storage.store = function() {
    var files = Object.keys(storage.dirty);
    if (storage.busy || !storage.ready || (files.length === 0 && storage.tickets.length === 0)) return;
    var tickets = storage.tickets.splice(0);
    storage.dirty = {};
    storage.busy = true;
    var began = performance.now();
    storage.storing = files;
    var finish = function(failure) {
      storage.storing = [];
      if (failure) files.forEach(function(file) { storage.dirty[file] = true; });
      else storage.stored++;
      storage.mark();
      storage.lastStore = {files: files, milliseconds: performance.now() - began, failure: failure};
      tickets.forEach(function(ticket) { storage.kept.push([ticket, failure]); });
      storage.busy = false;
      if (storage.tickets.length > 0) storage.store();
    };
    IDBFS.getDB(path, function(error, db) {
      if (error || !db) return finish(reason(error));
      var transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite', {durability: 'strict'});
      } catch (thrown) {
        return finish(reason(thrown));
      }
      var refused = "";
      transaction.oncomplete = function() { finish(""); };
      transaction.onabort = function() { finish(refused || reason(transaction.error)); };
      try {
        var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        files.forEach(function(file) {
          if (!FS.analyzePath(file).exists) {
            store.delete(file);
            return;
          }
          // A file in a folder of the data folder reads back at start only when its folder is stored.
          for (var folder = file.substring(0, file.lastIndexOf('/')); folder.length > path.length;
               folder = folder.substring(0, folder.lastIndexOf('/'))) {
            var folderStat = FS.stat(folder);
            store.put({timestamp: folderStat.mtime, mode: folderStat.mode}, folder);
          }
          var stat = FS.stat(file);
          store.put({timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(file)}, file);
        });
        if (transaction.commit) transaction.commit();
      } catch (thrown) {
        refused = reason(thrown);
        try { transaction.abort(); } catch (finished) {}
      }
    });
  };
  // A phone may stop a hidden page without warning, and a closed one runs no more frames: what
  // the game still holds is written and stored now.
  var flush = function() {
    Module._starfold_flush_data();
    storage.store();
  };
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden') flush();
  });
  window.addEventListener('pagehide', flush);
  FS.mkdirTree(path);
  FS.mount(IDBFS, {}, path);
  FS.syncfs(true, function(error) {
    if (error) console.warn('Starfold: the saved games could not be read from this browser: ' + error);
    storage.unfinished = unfinished();
    storage.mark();
    storage.ready = true;
    storage.store();
  });
});

EM_JS(int, ReadingDone, (), { return Module.starfoldStorage && Module.starfoldStorage.ready ? 1 : 0; });

EM_JS(void, StoreFile, (const char *file, int ticket), {
  var storage = Module.starfoldStorage;
  storage.dirty[UTF8ToString(file)] = true;
  storage.mark();
  storage.tickets.push(ticket);
  storage.store();
});

// The next file whose store the page did not see finish last time, copied into the buffer; 0
// when there is none.
EM_JS(int, TakeUnfinishedFile, (char *file, int capacity), {
  var next = Module.starfoldStorage.unfinished.shift();
  if (!next) return 0;
  stringToUTF8(next, file, capacity);
  return 1;
});

// The next answer's ticket with its failure copied into the buffer, or -1 when there is none.
EM_JS(int, TakeKept, (char *failure, int capacity), {
  var kept = Module.starfoldStorage.kept.shift();
  if (!kept) return -1;
  stringToUTF8(kept[1], failure, capacity);
  return kept[0];
});

std::map<int, Files::OnKept> &Waiting() {
  static std::map<int, Files::OnKept> waiting;
  return waiting;
}
} // namespace

void WebStorage::Open(const std::string &dataDir) {
  Files::SetDataDir(dataDir);
  MountAndRead(dataDir.c_str());
  Files::SetKeeper(Keep);
}

bool WebStorage::Ready() {
  if (ReadingDone() == 0) {
    return false;
  }
  for (char file[1024]; TakeUnfinishedFile(file, sizeof file) != 0;) {
    Files::MarkUnfinished(file);
  }
  return true;
}

void WebStorage::Keep(const std::string &path, Files::OnKept onKept) {
  static int nextTicket = 0;
  Waiting().emplace(nextTicket, std::move(onKept));
  StoreFile(path.c_str(), nextTicket++);
}

void WebStorage::TellKept() {
  char failure[256];
  for (int ticket = TakeKept(failure, sizeof failure); ticket >= 0; ticket = TakeKept(failure, sizeof failure)) {
    if (auto waiting = Waiting().extract(ticket)) {
      waiting.mapped()(failure);
    }
  }
}

} // namespace sf

// The page's hide and close handlers call this before they store what is pending.
extern "C" EMSCRIPTEN_KEEPALIVE void starfold_flush_data() { sf::Files::onFlushNeeded().Raise(); }
