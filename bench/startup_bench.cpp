// Start-up of the game under a virtual display: from starting the process to its first frame
// drawn, on the menu and with a galaxy opened from the command line; and the peak resident memory
// of the whole process, GL driver included, a few seconds into the largest galaxy. Skipped when
// there is no Xvfb. The game runs on the cores this program was given, or on BENCH_CORES (a
// taskset list such as "0,1") for the figures of a given number of cores.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "summary.h"

extern char **environ;

namespace {

// One virtual display for every run, gone with the program. The server picks a display no other
// server holds and names it once it takes clients.
class VirtualDisplay {
public:
  VirtualDisplay() {
    // Only the end the server writes is inherited, and only by the server.
    int chosen[2];
    if (pipe(chosen) != 0) {
      return;
    }
    fcntl(chosen[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> args = {
        "Xvfb", "-displayfd", std::to_string(chosen[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    const bool spawned = Spawn(args, pid);
    close(chosen[1]);
    std::string number;
    char digit = 0;
    while (spawned && read(chosen[0], &digit, 1) == 1 && digit != '\n') {
      number += digit;
    }
    close(chosen[0]);
    started = spawned && !number.empty();
    name = ":" + number;
    if (spawned && !started) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  ~VirtualDisplay() {
    if (started) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  bool Started() const { return started; }
  const std::string &Name() const { return name; }

  // Starts a program with its output going nowhere, or its standard error into errorTo.
  static bool Spawn(std::vector<std::string> &args, pid_t &pid, const int errorTo = -1) {
    std::vector<char *> argv;
    for (std::string &arg : args) {
      argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    if (errorTo >= 0) {
      posix_spawn_file_actions_adddup2(&quiet, errorTo, 2);
    } else {
      posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    }
    const bool started = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    return started;
  }

private:
  pid_t pid = 0;
  bool started = false;
  std::string name;
};

VirtualDisplay &TheDisplay() {
  static VirtualDisplay display;
  return display;
}

// Milliseconds from starting the game to its first frame drawn: the game says so on its log
// (standard error) before it writes the frame's screenshot.
double FirstFrame(const std::vector<std::string> &extra) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starfold-bench-startup";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::vector<std::string> args = {"env", "DISPLAY=" + TheDisplay().Name()};
  if (const char *cores = std::getenv("BENCH_CORES"); cores != nullptr && *cores != '\0') {
    args.insert(args.end(), {"taskset", "-c", cores});
  }
  args.insert(args.end(), {STARFOLD_GAME, "--data-dir", dir.string(), "--screenshot", (dir / "first.png").string(),
                           "--frames", "1"});
  args.insert(args.end(), extra.begin(), extra.end());
  // Only the copy on the game's standard error is inherited, so the pipe ends when its log does.
  int log[2];
  if (pipe2(log, O_CLOEXEC) != 0) {
    return -1.0;
  }
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const bool spawned = VirtualDisplay::Spawn(args, pid, log[1]);
  close(log[1]);
  double milliseconds = -1.0;
  if (spawned) {
    std::string said;
    char chunk[4096];
    ssize_t got = 0;
    while (milliseconds < 0.0 && (got = read(log[0], chunk, sizeof chunk)) > 0) {
      said.append(chunk, static_cast<size_t>(got));
      if (said.find("Screenshot frame drawn\n") != std::string::npos) {
        milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      }
    }
    // The rest of the log goes nowhere, so the game never blocks on a full pipe.
    while (read(log[0], chunk, sizeof chunk) > 0) {
    }
    waitpid(pid, nullptr, 0);
  }
  close(log[0]);
  return milliseconds;
}

void StartUp(benchmark::State &state, const std::vector<std::string> &extra, const std::string &measure) {
  if (!TheDisplay().Started()) {
    state.SkipWithError("no Xvfb");
    return;
  }
  std::vector<double> times;
  for (auto _ : state) {
    const double milliseconds = FirstFrame(extra);
    if (milliseconds < 0.0) {
      state.SkipWithError("the game wrote no first frame");
      return;
    }
    state.SetIterationTime(milliseconds / 1000.0);
    times.push_back(milliseconds);
  }
  std::sort(times.begin(), times.end());
  RecordFigure(measure, times[times.size() / 2], 500.0);
}

// Peak resident MiB of the game drawing the given frames, or a negative number when it failed.
double PeakResident(const std::vector<std::string> &extra) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starfold-bench-resident";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::vector<std::string> args = {STARFOLD_GAME, "--data-dir", dir.string(), "--screenshot",
                                   (dir / "last.png").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  const std::string display = "DISPLAY=" + TheDisplay().Name();
  std::vector<std::string> withDisplay = {"env", display};
  withDisplay.insert(withDisplay.end(), args.begin(), args.end());
  pid_t pid = 0;
  if (!VirtualDisplay::Spawn(withDisplay, pid)) {
    return -1.0;
  }
  // env execs the game in its own process, so the child's usage is the game's.
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return -1.0;
  }
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void ResidentInAGalaxy(benchmark::State &state) {
  if (!TheDisplay().Started()) {
    state.SkipWithError("no Xvfb");
    return;
  }
  double mebibytes = 0.0;
  for (auto _ : state) {
    mebibytes = PeakResident({"--galaxy", "Sovereign", "--frames", "120"});
    if (mebibytes < 0.0) {
      state.SkipWithError("the game did not run");
      return;
    }
  }
  state.counters["peak_rss_MiB"] = mebibytes;
  RecordFigure("peak RSS under Xvfb in a galaxy (driver too)", mebibytes, 0.0, "MiB");
}

void Menu(benchmark::State &state) { StartUp(state, {}, "start-up to the first frame, menu"); }
void OpenedGalaxy(benchmark::State &state) {
  StartUp(state, {"--galaxy", "Kepler"}, "start-up to the first frame, galaxy opened");
}

} // namespace

BENCHMARK(Menu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenedGalaxy)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ResidentInAGalaxy)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
