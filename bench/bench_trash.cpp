// Moving many files to the Trash through the clean executor: 10,000 files that all share one
// name against 10,000 files with names of their own, in the same folder layout (one file per
// folder), on the same file system. Every same-named file after the first needs a name of its
// own in the Trash; the goal is that finding it costs at most 1.5x the distinct-named run.
// The Trash and the home folder are a temporary folder (HOME is pointed there); the user's own
// Trash is never touched. Options: --files=N (10,000) and --rounds=N (3).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench_peers.h"
#include "cleaner/clean_executor.h"
#include "platform/linux/freedesktop_trash.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr double kGoalRatio = 1.5;

struct Line {
  std::string name;
  bool sameName = false;
  std::vector<double> seconds;
  std::size_t failures = 0;
};

// One folder per file below `work`, the file named alike in all of them or after its folder.
std::vector<std::string> make_files(const fs::path& work, std::size_t count, bool sameName) {
  std::vector<std::string> paths;
  paths.reserve(count);
  fs::create_directories(work);
  for (std::size_t i = 0; i < count; ++i) {
    const auto folder = work / std::to_string(i);
    fs::create_directory(folder);
    const auto name = sameName ? std::string("report.txt") : "report-" + std::to_string(i) + ".txt";
    const auto path = (folder / name).string();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
      [[maybe_unused]] const auto written = ::write(fd, "bench\n", 6);
      ::close(fd);
    }
    paths.push_back(path);
  }
  ::sync();
  return paths;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const auto files = zt::bench::option(argc, argv, "--files=", 10000);
  const auto rounds = zt::bench::option(argc, argv, "--rounds=", 3);
  std::string pattern = (fs::temp_directory_path() / "zt-bench-trash-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const fs::path root = pattern;
  const fs::path home = root / "home";
  fs::create_directories(home);
  ::setenv("HOME", home.c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
  const fs::path trashFolder = home / ".local/share/Trash";
  zt::platform::FreedesktopTrash trash(trashFolder);
  const fs::path work = home / "work";

  std::vector<Line> lines = {{"distinct names", false}, {"one shared name", true}};
  // One round moves both sets, each into an empty Trash, so that the machine's load falls on
  // both alike; making the files and emptying the Trash are not timed.
  benchmark::RegisterBenchmark(
      "trash rounds",
      [&](benchmark::State& state) {
        for (auto _ : state) {
          double round = 0;
          for (auto& line : lines) {
            const auto paths = make_files(work, files, line.sameName);
            zt::cleaner::CleanHooks hooks;
            hooks.trash = &trash;
            const auto start = Clock::now();
            const auto outcome = zt::cleaner::clean_paths_with(paths, true, hooks);
            const std::chrono::duration<double> took = Clock::now() - start;
            line.seconds.push_back(took.count());
            line.failures += outcome.failures.size() + (paths.size() - outcome.removedPaths.size());
            round += took.count();
            fs::remove_all(trashFolder);
            fs::remove_all(work);
          }
          state.SetIterationTime(round);
        }
      })
      ->UseManualTime()
      ->Iterations(static_cast<benchmark::IterationCount>(rounds))
      ->Unit(benchmark::kMillisecond);
  const std::string loadBefore = zt::bench::load_average();
  benchmark::RunSpecifiedBenchmarks();
  std::printf(
      "\n== moving %zu files to the Trash, wall time (median of %zu rounds, min-max); load "
      "average %s before, %s after\n",
      files, rounds, loadBefore.c_str(), zt::bench::load_average().c_str());
  for (const auto& line : lines) {
    const auto [low, high] = std::minmax_element(line.seconds.begin(), line.seconds.end());
    std::printf("%-20s %.3f s  (%.3f-%.3f)%s\n", line.name.c_str(), zt::bench::median(line.seconds),
                *low, *high, line.failures ? "  SOME FILES WERE NOT MOVED" : "");
  }
  const double ratio = zt::bench::median(lines[1].seconds) / zt::bench::median(lines[0].seconds);
  std::printf("one shared name / distinct names: %.2fx, goal at most %.1fx: %s\n", ratio,
              kGoalRatio, ratio <= kGoalRatio ? "met" : "missed");
  std::error_code ignored;
  fs::remove_all(root, ignored);
  benchmark::Shutdown();
  return lines[0].failures + lines[1].failures ? 1 : 0;
}
