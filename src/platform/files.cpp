/*
 * Reads and replaces whole files, mostly in one data folder, and hands failures back as text.
 * DataPath goes through DataDir, which makes the folder and records how that went; WriteAtomic
 * consults that record when its temporary file cannot be created. A write or removal that
 * succeeded passes through Keep, which informs the installed keeper or answers at once. The
 * override folder, injected error, keeper and unfinished paths live in function-local statics,
 * each made at first use and kept for the whole run.
 */
#include "platform/files.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/log.h"

namespace sf {

namespace fs = std::filesystem;

namespace {
// Empty means no override, so DataDir falls back to the environment.
std::string &OverrideDir() {
  static std::string dir;
  return dir;
}

// The test hook; a test starting the simulator sets it with STARFOLD_FAIL_WRITES=ENOSPC (or
// EROFS, EACCES).
int &InjectedWriteError() {
  // The lambda runs once, at the first call, so a later change of the variable has no effect.
  // FailWritesWith also comes through here first, so its value replaces the one from the
  // environment.
  static int error = [] {
    const char *name = std::getenv("STARFOLD_FAIL_WRITES");
    const std::string_view wanted = name != nullptr ? name : "";
    for (const auto &[errorName, value] : {std::pair{"ENOSPC", ENOSPC}, {"EROFS", EROFS}, {"EACCES", EACCES}}) {
      if (wanted == errorName) {
        return value;
      }
    }
    return 0;
  }();
  return error;
}

// The data folder as last made, and why it could not be made (0 when it is there).
struct DataDirState {
  std::string dir;
  int creationError = 0;
};

DataDirState &LastDataDir() {
  static DataDirState state;
  return state;
}

// A set, so a path marked twice is still taken once.
std::set<std::string> &Unfinished() {
  static std::set<std::string> paths;
  return paths;
}

Files::Keeper &TheKeeper() {
  static Files::Keeper keeper;
  return keeper;
}

// Without a keeper the folder is the disk, where a file written is already kept.
void Keep(const std::string &path, Files::OnKept onKept) {
  // A caller that passed no listener still gets a log line when the store fails.
  if (!onKept) {
    onKept = [path](const std::string &failure) {
      if (!failure.empty()) {
        Log::Error("cannot keep " + path + ": " + failure);
      }
    };
  }
  if (TheKeeper()) {
    TheKeeper()(path, std::move(onKept));
  } else {
    onKept({});
  }
}

// An empty variable counts as unset. STARFOLD_DATA_DIR is used as it stands, while
// XDG_DATA_HOME=/data gives /data/starfold.
std::string DefaultDataDir() {
  if (const char *env = std::getenv("STARFOLD_DATA_DIR"); env != nullptr && *env != '\0') {
    return env;
  }
  if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::string(xdg) + "/starfold";
  }
  const char *home = std::getenv("HOME");
  // Without HOME the path is relative to the working directory.
  return std::string(home != nullptr ? home : ".") + "/.local/share/starfold";
}

// The reasons a player can act on, in their words.
std::string WriteFailure(const int error) {
  switch (error) {
  case ENOSPC:
  case EDQUOT:
    return "disk full";
  case EACCES:
  case EPERM:
    return "folder not writable";
  case EROFS:
    return "read-only file system";
  case ENOTDIR:
    return "the data folder is not a folder";
  case ENOENT:
    return "the data folder does not exist";
  case ENAMETOOLONG:
    return "file name too long";
  case EISDIR:
  case ENOTEMPTY:
  case EEXIST:
    return "a folder is in the way";
  case EIO:
    return "disk error";
  default:
    return std::strerror(error);
  }
}

// One write may take only part of the text: if 4 of 10 bytes go out, the next call starts at
// offset 4 with 6 left. When this returns false, errno holds the reason for the caller.
bool WriteWhole(const int fd, const std::string &text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      if (wrote == 0) {
        // A write of 0 bytes sets no errno, so one is supplied; otherwise the caller would report
        // a stale reason.
        errno = EIO;
      }
      return false;
    }
    done += static_cast<size_t>(wrote);
  }
  return true;
}

// The rename is durable only once the folder's entry is on disk too.
void SyncFolder(const std::string &dir) {
  // A failure here is not reported: the rename has already put the new file in place.
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

bool IsOurTemporary(const std::string &name) {
  const size_t mark = name.rfind(Files::TemporaryMark);
  constexpr std::string_view json = ".json";
  // For "save.json.tmp-Ab3x9Z" the mark is at 9 and the length is 9 + 11 = 20. Requiring more than
  // ".json" before the mark also keeps the subtraction in the last line from wrapping below zero.
  if (mark == std::string::npos || mark <= json.size() || name.size() != mark + Files::TemporarySuffixLength) {
    return false;
  }
  for (size_t i = mark + Files::TemporaryMark.size(); i < name.size(); ++i) {
    // The cast matters: isalnum is undefined for a negative char.
    if (std::isalnum(static_cast<unsigned char>(name[i])) == 0) {
      return false;
    }
  }
  return name.compare(mark - json.size(), json.size(), json) == 0;
}
} // namespace

std::string Files::DataDir() {
  const std::string dir = OverrideDir().empty() ? DefaultDataDir() : OverrideDir();
  std::error_code error;
  fs::create_directories(dir, error);
  // The path is returned even when creation failed; the recorded error lets a later write explain
  // itself.
  LastDataDir() = {dir, error.value()};
  return dir;
}

void Files::SetDataDir(const std::string &dir) { OverrideDir() = dir; }

std::string Files::DataPath(const std::string &fileName) { return DataDir() + "/" + fileName; }

bool Files::Exists(const std::string &path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// Either text or failure is set; an empty file gives an empty text, not a missing one. The checks
// use the open descriptor, so they concern the very file that is then read.
ReadOutcome Files::Read(const std::string &path) {
  // Not blocking on a pipe with no writer; the descriptor is checked before anything is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    return {std::nullopt, errno == ENOENT ? "does not exist" : std::strerror(errno)};
  }
  ReadOutcome outcome;
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    outcome.failure = std::strerror(errno);
  } else if (S_ISDIR(status.st_mode)) {
    outcome.failure = "is a folder, not a file";
  } else if (!S_ISREG(status.st_mode)) {
    outcome.failure = "is not a regular file";
  } else if (static_cast<unsigned long long>(status.st_size) > MaxReadBytes) {
    outcome.failure = "is larger than " + std::to_string(MaxReadBytes / (1024u * 1024u)) + " MB";
  } else {
    std::string text(static_cast<size_t>(status.st_size), '\0');
    size_t done = 0;
    // One byte more than the size: a file that grows while it is read is refused too.
    char extra = 0;
    // For a 5-byte file the loop fills the text, then asks for one more byte: 0 means the end was
    // reached, 1 means the file grew.
    while (true) {
      const bool intoText = done < text.size();
      const ssize_t got = intoText ? ::read(fd, text.data() + done, text.size() - done) : ::read(fd, &extra, 1);
      if (got < 0 && errno == EINTR) {
        continue;
      }
      if (got < 0) {
        outcome.failure = std::strerror(errno);
        break;
      }
      if (got == 0) {
        // A file that shrank meanwhile ends early; this drops the unread zero bytes.
        text.resize(done);
        outcome.text = std::move(text);
        break;
      }
      if (!intoText) {
        outcome.failure = "changed while it was read";
        break;
      }
      done += static_cast<size_t>(got);
    }
  }
  ::close(fd);
  return outcome;
}

std::string Files::SizeProblem(const size_t bytes) {
  if (bytes <= MaxReadBytes) {
    return {};
  }
  return "would be larger than " + std::to_string(MaxReadBytes / (1024u * 1024u)) + " MB";
}

WriteOutcome Files::WriteAtomic(const std::string &path, const std::string &text) {
  return WriteAtomic(path, text, nullptr);
}

// The data is flushed before the rename, so the target's name never leads to contents still
// unwritten. If the write fails, onKept is not called and the outcome alone tells.
WriteOutcome Files::WriteAtomic(const std::string &path, const std::string &text, OnKept onKept) {
  const auto fail = [&path](const std::string &failure) {
    Log::Error("cannot write " + path + ": " + failure);
    return WriteOutcome{failure};
  };
  if (const std::string tooLarge = SizeProblem(text.size()); !tooLarge.empty()) {
    return fail(tooLarge);
  }
  // A data folder that could not be made is missing for a reason, and that reason is the one to give.
  const auto reasonOf = [&path](const int error) {
    const DataDirState &made = LastDataDir();
    // If making the folder failed with EACCES, creating the file gives ENOENT; the player then
    // reads "folder not writable" instead of "the data folder does not exist".
    const bool folderNotMade = error == ENOENT && made.creationError != 0 && fs::path(path).parent_path() == made.dir;
    return WriteFailure(folderNotMade ? made.creationError : error);
  };
  // mkostemp replaces the six X in place, so this string then names the real file. Being in the
  // target's folder, it can be renamed without crossing file systems.
  std::string temporary = path + std::string(TemporaryMark) + "XXXXXX";
  // mkostemp creates with O_EXCL: a name that exists, a planted link included, is never opened.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    return fail(reasonOf(errno));
  }
  bool written = WriteWhole(fd, text) && ::fsync(fd) == 0;
  // Saved at once, because the calls below may change errno.
  int error = written ? 0 : errno;
  // Applied after the real write, so the clean-up runs as it would for a true failure.
  if (InjectedWriteError() != 0) {
    written = false;
    error = InjectedWriteError();
  }
  // Close can report a late write error; an earlier error takes precedence.
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return fail(reasonOf(error));
  }
  SyncFolder(fs::path(path).parent_path().string());
  Keep(path, std::move(onKept));
  return {};
}

bool Files::Remove(const std::string &path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) {
    Log::Error("cannot remove " + path + ": " + error.message());
    return false;
  }
  // Reached for a file that was already absent too, so the keeper hears of it as well.
  Keep(path, nullptr);
  return true;
}

int Files::RemoveStaleTemporaries() {
  std::error_code error;
  int removed = 0;
  // The increment resets the error, so a file that could not be removed is passed over and the
  // walk goes on.
  for (fs::directory_iterator entry(DataDir(), error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (IsOurTemporary(name) && fs::remove(entry->path(), error)) {
      ++removed;
    }
  }
  if (removed > 0) {
    Log::Info("Removed " + std::to_string(removed) + " temporary file(s) of an interrupted save");
  }
  return removed;
}

void Files::FailWritesWith(const int error) { InjectedWriteError() = error; }

void Files::SetKeeper(Keeper keeper) { TheKeeper() = std::move(keeper); }

void Files::MarkUnfinished(const std::string &path) { Unfinished().insert(path); }

// Erasing is what makes the answer true just once per mark.
bool Files::TakeUnfinished(const std::string &path) { return Unfinished().erase(path) > 0; }

Event<> &Files::onFlushNeeded() {
  static Event<> event;
  return event;
}

} // namespace sf
