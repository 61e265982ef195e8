// The file engines side by side with peer tools on the same generated data. Each comparison
// runs the peer and ours alternately, several times, and reports the medians; the summary line
// is the peer's time divided by ours (higher is better).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench_data.h"
#include "engines/security_engine.h"
#include "zt_bridge/core_records.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using zt::bench::kMiB;

struct Timings {
  std::vector<double> peer;
  std::vector<double> ours;
};

std::map<std::string, Timings>& timings() {
  static std::map<std::string, Timings> all;
  return all;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string find_program(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t pos = 0;
  while (pos <= dirs.size()) {
    auto end = dirs.find(':', pos);
    if (end == std::string::npos) end = dirs.size();
    const auto candidate = fs::path(dirs.substr(pos, end - pos)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    pos = end + 1;
  }
  return {};
}

// Runs a peer with its output discarded, in `cwd`; the wall time in seconds.
double run_peer(const std::vector<std::string>& argv, const fs::path& cwd) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const auto start = Clock::now();
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

template <class Work>
double time_ours(Work&& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Comparison {
  std::string name;
  std::vector<std::string> peer;  // program name first; empty: no peer
  std::function<void()> ours;
  std::function<void()> prepare = [] {};
  int runs = 5;
};

std::filesystem::path reused_data_folder() {
  const char* folder = std::getenv("ZT_BENCH_DATA");
  return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

const zt::bench::Data& data() {
  // ZT_BENCH_DATA names a folder that keeps the data between runs.
  static zt::bench::Data generated = zt::bench::generate(reused_data_folder());
  return generated;
}

std::vector<Comparison> comparisons() {
  const auto& d = data();
  const std::string tree = d.tree.string();
  const std::string big = d.bigFile.string();
  const std::string shredTarget = (d.scratch / "shred-me.bin").string();
  return {
      {"find_duplicates 1 MiB vs jdupes -r -X size+=:1M",
       {"jdupes", "-r", "-X", "size+=:1M", tree},
       [tree] { benchmark::DoNotOptimize(zt::files::find_duplicate_files(tree, kMiB, false)); }},
      // rmlint replaces a named output file by a new one, so its summary goes to standard
      // output (already sent to /dev/null), never to /dev/null by name.
      {"find_duplicates 1 MiB vs rmlint -T df",
       {"rmlint", "-T", "df", "-o", "summary:stdout", tree},
       [tree] { benchmark::DoNotOptimize(zt::files::find_duplicate_files(tree, kMiB, false)); }},
      {"find_duplicates every size vs jdupes -r",
       {"jdupes", "-r", tree},
       [tree] { benchmark::DoNotOptimize(zt::files::find_duplicate_files(tree, 0, false)); }},
      {"scan_disk_usage vs gdu -n",
       {"gdu", "-n", "--no-progress", tree},
       [tree] { benchmark::DoNotOptimize(zt::files::build_disk_usage_tree(tree)); }},
      {"scan_large_files vs find -size",
       {"find", tree, "-type", "f", "-size", "+1048575c"},
       [tree] { benchmark::DoNotOptimize(zt::files::find_large_files(tree, kMiB, 500)); }},
      {"compute_file_checksums 1 GiB vs openssl dgst x4",
       {"sh", "-c", "for a in md5 sha1 sha256 sha512; do openssl dgst -$a \"$0\"; done", big},
       [big] { benchmark::DoNotOptimize(zt::tools::compute_checksums(big)); },
       [] {},
       3},
      {"shred_files 256 MiB 3 passes vs shred -n 3",
       {"shred", "-n", "3", shredTarget},
       [shredTarget] { benchmark::DoNotOptimize(zt::files::shred_paths({shredTarget}, 3)); },
       [shredTarget] { zt::bench::write_pattern_file(shredTarget, 256 * kMiB, 7); },
       3},
  };
}

void run_comparison(benchmark::State& state, const Comparison& comparison,
                    const std::string& peerPath) {
  auto& record = timings()[comparison.name];
  bool peerFirst = true;
  for (auto _ : state) {
    auto peerRun = [&] {
      if (peerPath.empty()) return;
      comparison.prepare();
      auto argv = comparison.peer;
      argv[0] = peerPath;
      record.peer.push_back(run_peer(argv, data().scratch));
    };
    auto ourRun = [&] {
      comparison.prepare();
      const double seconds = time_ours(comparison.ours);
      record.ours.push_back(seconds);
      state.SetIterationTime(seconds);
    };
    // Alternate who goes first so neither always meets the warmer cache.
    if (peerFirst) {
      peerRun();
      ourRun();
    } else {
      ourRun();
      peerRun();
    }
    peerFirst = !peerFirst;
  }
  state.counters["peer_s"] = median(record.peer);
  state.counters["ours_s"] = median(record.ours);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::printf("generating the bench data (about 100,000 files, 3 GiB, and a 1 GiB file)...\n");
  const auto& d = data();
  std::printf("data in %s: %zu files, %.2f GiB\n", d.root.c_str(), d.fileCount,
              static_cast<double>(d.totalBytes) / (1024.0 * kMiB));
  std::vector<std::string> skipped;
  const auto all = comparisons();
  for (const auto& comparison : all) {
    std::string peerPath;
    if (!comparison.peer.empty()) {
      peerPath = find_program(comparison.peer[0]);
      if (peerPath.empty()) {
        skipped.push_back(comparison.name + ": " + comparison.peer[0] + " is not installed");
        continue;
      }
    }
    benchmark::RegisterBenchmark(comparison.name.c_str(),
                                 [&comparison, peerPath](benchmark::State& state) {
                                   run_comparison(state, comparison, peerPath);
                                 })
        ->UseManualTime()
        ->Iterations(comparison.runs)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\n== ratios (peer time / our time, medians; higher is better)\n");
  for (const auto& comparison : all) {
    const auto found = timings().find(comparison.name);
    if (found == timings().end()) continue;
    const double ours = median(found->second.ours);
    if (found->second.peer.empty()) {
      std::printf("%-55s ours %.3f s\n", comparison.name.c_str(), ours);
    } else {
      const double peer = median(found->second.peer);
      std::printf("%-55s %.2f  (peer %.3f s, ours %.3f s)\n", comparison.name.c_str(),
                  ours > 0 ? peer / ours : 0.0, peer, ours);
    }
  }
  for (const auto& line : skipped) std::printf("skipped %s\n", line.c_str());
  if (!std::getenv("ZT_BENCH_KEEP_DATA") && reused_data_folder().empty()) zt::bench::remove(d);
  benchmark::Shutdown();
  return 0;
}
