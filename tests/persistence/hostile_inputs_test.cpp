// Hostile names, files and folders given to the simulator: each gets one clear line, the exit
// code that says what went wrong (3 not loaded, 4 not saved), and nothing is ever written
// outside the data folder. Write failures that root cannot meet are injected by the files
// layer's test hook; a real tiny file system is used where the machine allows mounting.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sys/mount.h>

#include "persistence/galaxy_document.h"
#include "persistence/galaxy_name.h"
#include "sim_run.h"

namespace {

namespace fs = std::filesystem;

// Every file and link under the case's folder but outside the data folder, with its content.
std::map<std::string, std::string> Outside(const fs::path &root) {
  std::map<std::string, std::string> files;
  const fs::path data = root / "data";
  // The iterator is kept by name instead of using a range loop, because skipping a folder's
  // content is a call on the iterator itself.
  for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
    // Leaves out the data folder with all it holds. Where a case makes root/data a plain file, the
    // second test fails and the file is recorded like any other, so overwriting it would show.
    if (entry->path() == data && entry->is_directory()) {
      entry.disable_recursion_pending();
      continue;
    }
    // Links are tested first, because is_regular_file follows a link and would record the target's
    // content under the link's path. Recording the target path instead makes a redirected link
    // show up as a change.
    if (entry->is_symlink()) {
      files[entry->path().string()] = "-> " + fs::read_symlink(entry->path()).string();
    } else if (entry->is_regular_file()) {
      files[entry->path().string()] = ReadTextFile(entry->path().string());
    }
  }
  return files;
}

// The name is set after the fixture has been read, since the reader refuses unusable names. The
// writer passes them through, so the simulator is the one that meets them.
std::string Definition(const std::string &name) {
  SaveData::Galaxy document = *ReadGalaxy(FixtureText("small_definition.json"), "small").value;
  document.Name = name;
  return WriteGalaxy(document, JsonLayout::Compact);
}

// Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
// statement, so the file is complete before the simulator starts. The parent folder must already
// exist.
void Write(const fs::path &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

struct HostileCase {
  const char *what;
  // Sets the case up under root and gives the galaxy file to play; the data folder is root/data.
  std::function<std::string(const fs::path &root)> prepare;
  // Text handed to Sim along with the arguments: empty, or a setting that ends in a space.
  const char *environment;
  int exitCode;
  // A part of the expected error line. It is not looked at when the exit code is 0, so those rows
  // leave it empty.
  const char *reason;
};

// Test names carry the case; this keeps CTest's listing short too.
void PrintTo(const HostileCase &c, std::ostream *out) { *out << c.what; }

class HostileInput : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileInput, GetsOneClearLineItsExitCodeAndWritesNothingOutside) {
  const HostileCase &c = GetParam();
  TempDataDir root;
  const fs::path rootPath = root.Path();
  // The folder for galaxy files has to exist before prepare runs, as the prepare functions write
  // into it without creating it.
  fs::create_directories(rootPath / "in");
  Write(rootPath / "outside.json", "precious");
  const std::string galaxy = c.prepare(rootPath);
  // Taken after prepare, so the files a case sets up count as the starting state, and the
  // comparison at the end shows what the simulator itself added, changed or removed.
  const std::map<std::string, std::string> before = Outside(rootPath);

  const SimRun run = Sim(root, "--galaxy " + galaxy + " --turns 2 --data-dir " + (rootPath / "data").string(),
                         c.environment);
  EXPECT_EQ(run.status, c.exitCode) << run.err;
  if (c.exitCode == 0) {
    EXPECT_TRUE(run.err.empty()) << run.err;
  } else {
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    // A search from the back limited to position 0 succeeds only when the line starts with this
    // prefix.
    EXPECT_EQ(run.err.rfind("starfold-sim: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  }
  // The link cases rest on this check: their links lie inside the data folder and are not
  // recorded, but outside.json is, and it must still read "precious".
  EXPECT_EQ(Outside(rootPath), before);
}

std::string PlainGalaxy(const fs::path &root) {
  Write(root / "in" / "galaxy.json", Definition("Fixture"));
  return (root / "in" / "galaxy.json").string();
}

std::string Named(const fs::path &root, const std::string &name) {
  Write(root / "in" / "named.json", Definition(name));
  return (root / "in" / "named.json").string();
}

// In the name with a control character the hex escape ends at the N, which is no hex digit, so the
// name holds the single byte 1b. The long name is one byte over the limit of 230.
const HostileCase hostileCases[] = {
    {"DataFolderIsAFile",
     [](const fs::path &root) {
       Write(root / "data", "a file");
       return PlainGalaxy(root);
     },
     "", 4, "progress not saved: the data folder is not a folder"},
    {"ProgressFileIsALinkLeavingTheFolder",
     [](const fs::path &root) {
       fs::create_directories(root / "data");
       // The link carries the file name that progress of a galaxy named Fixture is saved under,
       // which is the name PlainGalaxy gives. The run must succeed without writing through it.
       fs::create_symlink(root / "outside.json", root / "data" / "Fixture_save.json");
       return PlainGalaxy(root);
     },
     "", 0, ""},
    {"BackupIsALinkLeavingTheFolder",
     [](const fs::path &root) {
       fs::create_directories(root / "data");
       fs::create_symlink(root / "outside.json", root / "data" / "Fixture_save.bak.json");
       return PlainGalaxy(root);
     },
     "", 0, ""},
    {"NameLongerThanTheFileSystemAllows",
     [](const fs::path &root) { return Named(root, std::string(MaxGalaxyNameBytes + 1, 'n')); }, "", 3,
     "the galaxy name is longer than 230 bytes"},
    {"NameWithAControlCharacter", [](const fs::path &root) { return Named(root, "Bad\x1bName"); }, "", 3,
     "the galaxy name contains a control character"},
    {"NameLeavingTheFolder", [](const fs::path &root) { return Named(root, "../../escaped"); }, "", 3,
     "the galaxy name contains a path separator"},
    {"EndlessCharacterDevice", [](const fs::path &) { return std::string("/dev/zero"); }, "", 3,
     "/dev/zero: cannot be read: is not a regular file"},
    {"NullDevice", [](const fs::path &) { return std::string("/dev/null"); }, "", 3,
     "/dev/null: cannot be read: is not a regular file"},
    {"Folder", [](const fs::path &root) { return (root / "in").string(); }, "", 3,
     "cannot be read: is a folder, not a file"},
    {"EmptyFile",
     [](const fs::path &root) {
       Write(root / "in" / "empty.json", "");
       return (root / "in" / "empty.json").string();
     },
     "", 3, "not valid JSON at line 1, column 1: The document is empty."},
    {"DiskFull", PlainGalaxy, "STARFOLD_FAIL_WRITES=ENOSPC ", 4, "progress not saved: disk full"},
    {"ReadOnlyFileSystem", PlainGalaxy, "STARFOLD_FAIL_WRITES=EROFS ", 4, "progress not saved: read-only file system"},
    {"FolderNotWritable", PlainGalaxy, "STARFOLD_FAIL_WRITES=EACCES ", 4, "progress not saved: folder not writable"},
};

INSTANTIATE_TEST_SUITE_P(Sim, HostileInput, ::testing::ValuesIn(hostileCases),
                         [](const auto &info) { return std::string(info.param.what); });

// A tiny tmpfs mounted as the data folder, unmounted whatever happens.
class TinyFileSystem {
public:
  explicit TinyFileSystem(const fs::path &at) : path(at) {
    fs::create_directories(path);
    // The mount needs an existing folder to sit on, hence the creation just before. A refusal is
    // kept as a state, not a failure, so that the test can skip.
    mounted = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (!mounted) {
      // Read straight after the failed mount, before another call can change errno.
      problem = std::strerror(errno);
    }
  }
  ~TinyFileSystem() {
    if (mounted) {
      ::umount(path.c_str());
    }
  }
  // A copy would unmount the same path a second time, so copying is ruled out.
  TinyFileSystem(const TinyFileSystem &) = delete;
  TinyFileSystem &operator=(const TinyFileSystem &) = delete;

  bool MakeReadOnly() const {
    return ::mount("tmpfs", path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
  }

  fs::path path;
  bool mounted = false;
  std::string problem;
};

TEST(HostileFileSystem, ARealTinyFileSystemThatFillsUpOrTurnsReadOnlyIsReported) {
  TempDataDir root;
  // Declared after root, so it is destroyed first and the file system is unmounted before the
  // temporary folder goes away.
  const TinyFileSystem data(fs::path(root.Path()) / "data");
  if (!data.mounted) {
    GTEST_SKIP() << "mounting a tmpfs is not allowed here (" << data.problem << ")";
  }
  // The galaxy file lies beside the mount, so it takes none of the 64k and stays readable; the
  // progress file is what must not fit.
  fs::create_directories(fs::path(root.Path()) / "in");
  const std::string galaxy = PlainGalaxy(root.Path());
  const std::string arguments = "--galaxy " + galaxy + " --turns 2 --data-dir " + data.path.string();
  const SimRun full = Sim(root, arguments);
  EXPECT_EQ(full.status, 4) << full.err;
  EXPECT_NE(full.err.find("progress not saved: disk full"), std::string::npos) << full.err;

  // Without the remount the second run would meet the full disk again and report the wrong reason,
  // so the test stops here if it fails.
  ASSERT_TRUE(data.MakeReadOnly());
  const SimRun readOnly = Sim(root, arguments);
  EXPECT_EQ(readOnly.status, 4) << readOnly.err;
  EXPECT_NE(readOnly.err.find("progress not saved: read-only file system"), std::string::npos) << readOnly.err;
}

} // namespace
