// Moving many files to the Trash through the clean executor, side by side with `gio trash`
// (GLib's command-line client) on the same files: 3,000 and 30,000 files, one per folder, with
// names of their own or all sharing one name. The goal is at most gio's time for 3,000 files
// and 1.5x it for 30,000, and same-named files costing at most 1.5x distinct ones. The two tools
// take turns, the first alternating from round to round, each moving a fresh copy of the set into
// an empty Trash; making the files, flushing them to disk and emptying the Trash are not timed.
// Both run in a fresh temporary home (HOME and XDG_DATA_HOME point there); the user's own Trash is
// never touched. The executor saves the records of its moves to disk before it reports them done;
// gio leaves that to the system. A gio run past a minute is stopped (see kPeerLimitSeconds).
// Options: --files=N (both sizes when absent), --rounds=N (5).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "bench_peers.h"
#include "cleaner/clean_executor.h"
#include "platform/linux/freedesktop_trash.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr double kGoalRatio = 1.5;

// The most time the executor may take against gio's for a set of that many files.
double goal_against_gio(std::size_t files) { return files <= 3000 ? 1.0 : kGoalRatio; }
// gio finds a free name for a same-named file by counting up from 2, so its time grows with
// the square of the files: a run past this limit is stopped, and its time is a lower bound.
constexpr double kPeerLimitSeconds = 60;

struct Tool {
  std::string name;
  std::vector<double> seconds;
  std::vector<double> saving;  // of those, saving the records to disk (the executor only)
  std::size_t misses = 0;      // files not found in the Trash afterwards
  bool stopped = false;        // a run went past the time limit (gio only; no more rounds)
};

struct Set {
  std::size_t files;
  bool sameName;
  Tool ours{"Zelmor Tarvo"};
  Tool gio{"gio trash"};
};

// One folder per file below `work`; the paths relative to `work`, as gio is given them.
std::vector<std::string> make_files(const fs::path& work, std::size_t count, bool sameName) {
  std::vector<std::string> names;
  names.reserve(count);
  fs::create_directories(work);
  for (std::size_t i = 0; i < count; ++i) {
    const auto folder = std::to_string(i);
    fs::create_directory(work / folder);
    const auto name = sameName ? std::string("report.txt") : "report-" + folder + ".txt";
    const auto path = work / folder / name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
      [[maybe_unused]] const auto written = ::write(fd, "bench\n", 6);
      ::close(fd);
    }
    names.push_back(folder + "/" + name);
  }
  ::sync();
  return names;
}

// How many files a tool left in the Trash.
std::size_t trashed_count(const fs::path& trashFolder) {
  std::error_code error;
  const auto count = std::distance(fs::directory_iterator(trashFolder / "files", error), {});
  return static_cast<std::size_t>(count);
}

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The time of the whole run; `saving` gets the part spent saving the records to disk.
double move_with_executor(const fs::path& work, const std::vector<std::string>& names,
                          double& saving) {
  std::vector<std::string> paths;
  paths.reserve(names.size());
  for (const auto& name : names) paths.push_back((work / name).string());
  saving = 0;
  zt::platform::FreedesktopTrash trash({.saveRecords = [&saving](int infoFd) {
    const auto start = Clock::now();
    const int result = ::syncfs(infoFd);
    saving += seconds_since(start);
    return result;
  }});
  zt::cleaner::CleanHooks hooks;
  hooks.trash = &trash;
  const auto start = Clock::now();
  zt::cleaner::clean_paths_with(paths, true, hooks);
  return seconds_since(start);
}

zt::bench::PeerRun move_with_gio(const std::string& gio, const fs::path& work,
                                 const std::vector<std::string>& names) {
  std::vector<std::string> argv{gio, "trash"};
  argv.insert(argv.end(), names.begin(), names.end());
  return zt::bench::run_peer(argv, work, kPeerLimitSeconds);
}

// Every set moved once by each tool, the first one alternating from round to round; the time
// the moves took.
double run_round(std::vector<Set>& sets, std::size_t round, const std::string& gio,
                 const fs::path& home) {
  const fs::path trashFolder = home / ".local/share/Trash";
  const fs::path work = home / "work";
  double took = 0;
  for (auto& set : sets) {
    std::vector<Tool*> order{&set.ours, &set.gio};
    if (round % 2 == 1) std::swap(order[0], order[1]);
    for (Tool* tool : order) {
      if (tool == &set.gio && (gio.empty() || set.gio.stopped)) continue;
      const auto names = make_files(work, set.files, set.sameName);
      double seconds = 0;
      if (tool == &set.ours) {
        double saving = 0;
        seconds = move_with_executor(work, names, saving);
        tool->saving.push_back(saving);
      } else {
        const auto run = move_with_gio(gio, work, names);
        seconds = run.seconds;
        set.gio.stopped = run.stopped;
      }
      tool->seconds.push_back(seconds);
      if (!tool->stopped && trashed_count(trashFolder) != set.files) ++tool->misses;
      took += seconds;
      fs::remove_all(trashFolder);
      fs::remove_all(work);
    }
  }
  return took;
}

void print_line(const Tool& tool) {
  if (tool.stopped) {
    std::printf("  %-14s more than %.0f s (stopped in its first round; no more rounds)\n",
                tool.name.c_str(), kPeerLimitSeconds);
    return;
  }
  const auto [low, high] = std::minmax_element(tool.seconds.begin(), tool.seconds.end());
  std::printf("  %-14s %7.3f s  (%.3f-%.3f)%s\n", tool.name.c_str(),
              zt::bench::median(tool.seconds), *low, *high,
              tool.misses ? "  SOME FILES WERE NOT MOVED" : "");
  if (!tool.saving.empty()) {
    std::printf("  %-14s %7.3f s  saving the records to disk (median)\n", "",
                zt::bench::median(tool.saving));
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const auto onlyFiles = zt::bench::option(argc, argv, "--files=", 0);
  const auto rounds = zt::bench::option(argc, argv, "--rounds=", 5);
  const auto gio = zt::bench::find_program("gio");
  std::string pattern = (fs::temp_directory_path() / "zt-bench-trash-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const fs::path root = pattern;
  const fs::path home = root / "home";
  fs::create_directories(home);
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);

  std::vector<std::size_t> sizes{3000, 30000};
  if (onlyFiles != 0) sizes = {onlyFiles};
  std::vector<Set> sets;
  for (const auto files : sizes) {
    sets.push_back({files, false});
    sets.push_back({files, true});
  }
  // One iteration is one round: every set, moved once by each tool.
  std::size_t round = 0;
  benchmark::RegisterBenchmark("trash rounds",
                               [&](benchmark::State& state) {
                                 for (auto _ : state) {
                                   state.SetIterationTime(run_round(sets, round++, gio, home));
                                 }
                               })
      ->UseManualTime()
      ->Iterations(static_cast<benchmark::IterationCount>(rounds))
      ->Unit(benchmark::kMillisecond);
  const std::string loadBefore = zt::bench::load_average();
  benchmark::RunSpecifiedBenchmarks();
  std::printf(
      "\n== moving files to the Trash, wall time (median of %zu interleaved rounds, min-max); "
      "load average %s before, %s after\n",
      rounds, loadBefore.c_str(), zt::bench::load_average().c_str());
  bool failed = false;
  for (const auto& set : sets) {
    std::printf("%zu files, %s:\n", set.files,
                set.sameName ? "all sharing one name" : "names of their own");
    print_line(set.ours);
    failed = failed || set.ours.misses != 0;
    if (gio.empty()) {
      std::printf("  gio is not installed (package libglib2.0-bin): no comparison\n");
      continue;
    }
    print_line(set.gio);
    const double ratio = zt::bench::median(set.ours.seconds) / zt::bench::median(set.gio.seconds);
    const double goal = goal_against_gio(set.files);
    std::printf("  Zelmor Tarvo / gio trash, %zu files %s: %s%.2fx, goal at most %.1fx: %s\n",
                set.files, set.sameName ? "sharing one name" : "with names of their own",
                set.gio.stopped ? "less than " : "", ratio, goal, ratio <= goal ? "met" : "missed");
  }
  for (std::size_t i = 0; i + 1 < sets.size(); i += 2) {
    const double ratio =
        zt::bench::median(sets[i + 1].ours.seconds) / zt::bench::median(sets[i].ours.seconds);
    std::printf("%zu files, one shared name / names of their own: %.2fx, goal at most %.1fx: %s\n",
                sets[i].files, ratio, kGoalRatio, ratio <= kGoalRatio ? "met" : "missed");
  }
  std::error_code ignored;
  fs::remove_all(root, ignored);
  benchmark::Shutdown();
  return failed ? 1 : 0;
}
