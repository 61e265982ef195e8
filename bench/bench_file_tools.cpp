// The file engines side by side with peer tools on the same generated data. Each comparison
// runs the peer and ours alternately, several times, and reports the medians; the summary line
// is the peer's time divided by ours (higher is better).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench_data.h"
#include "bench_peers.h"
#include "bridge/wire.h"
#include "engines/security_engine.h"
#include "zt_bridge/core_records.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using zt::bench::kMiB;
using zt::bench::median;
constexpr double kDuplicatesGoal = 2.0;
constexpr double kDiskMapGoal = 5.0;

struct Timings {
  std::vector<double> peer;
  std::vector<double> ours;
};

std::map<std::string, Timings>& timings() {
  static std::map<std::string, Timings> all;
  return all;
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
  double goal = 0;  // the least ratio asked for; 0: none
};

std::filesystem::path reused_data_folder() {
  const char* folder = std::getenv("ZT_BENCH_DATA");
  return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

const zt::bench::Data& data() {
  // ZT_BENCH_DATA names a folder that keeps the data between runs.
  static zt::bench::Data generated = [] {
    auto made = zt::bench::generate(reused_data_folder());
    zt::bench::generate_large_files(made);
    zt::bench::generate_disk_map_tree(made);
    return made;
  }();
  return generated;
}

// The duplicate finder against both peers on one tree, at 1 MiB and at every size. Hidden
// files are left out on every side, as the finder's own default does.
void add_duplicate_comparisons(std::vector<Comparison>& out, const std::string& label,
                               const std::string& tree) {
  auto ours = [tree](std::uint64_t minSize) {
    return [tree, minSize] {
      benchmark::DoNotOptimize(zt::files::find_duplicate_files(tree, minSize, false));
    };
  };
  // rmlint replaces a named output file by a new one, so its summary goes to standard
  // output (already sent to /dev/null), never to /dev/null by name.
  auto add = [&](const std::string& what, std::vector<std::string> peer, std::uint64_t minSize) {
    out.push_back({"duplicates " + label + " " + what, std::move(peer), ours(minSize), [] {}, 5,
                   kDuplicatesGoal});
  };
  add("1 MiB vs jdupes -A -X size+=:1M", {"jdupes", "-r", "-A", "-X", "size+=:1M", tree}, kMiB);
  add("1 MiB vs rmlint --size 1MB",
      {"rmlint", "-T", "df", "--size", "1MB", "-o", "summary:stdout", tree}, kMiB);
  add("every size vs jdupes -A", {"jdupes", "-r", "-A", tree}, 0);
  add("every size vs rmlint", {"rmlint", "-T", "df", "-o", "summary:stdout", tree}, 0);
}

std::vector<Comparison> comparisons() {
  const auto& d = data();
  const std::string tree = d.tree.string();
  const std::string big = d.bigFile.string();
  const std::string shredTarget = (d.scratch / "shred-me.bin").string();
  std::vector<Comparison> all;
  add_duplicate_comparisons(all, "bench tree", tree);
  add_duplicate_comparisons(all, "large files", d.largeTree.string());
  const std::string diskMapTree = d.diskMapTree.string();
  std::vector<Comparison> others = {
      {"scan_disk_usage vs gdu -n",
       {"gdu", "-n", "--no-progress", tree},
       [tree] { benchmark::DoNotOptimize(zt::files::build_disk_usage_tree(tree)); }},
      // The whole answer the disk map waits for: the tree, encoded for the bridge.
      {"scan_disk_usage 30,000 files vs gdu -n -p -a",
       {"gdu", "-n", "-p", "-a", diskMapTree},
       [diskMapTree] {
         zt::bridge::WireWriter answer;
         zt::bridge::encode(answer, zt::files::build_disk_usage_tree(diskMapTree));
         benchmark::DoNotOptimize(answer.data());
       },
       [] {},
       15,
       kDiskMapGoal},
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
  for (auto& comparison : others) all.push_back(std::move(comparison));
  return all;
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
      record.peer.push_back(zt::bench::run_peer(argv, data().scratch).seconds);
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
  std::printf(
      "generating the bench data (about 100,000 files, 3 GiB; a 1 GiB file; about 200 files of "
      "1-200 MiB, 2.3 GiB; the disk map's tree of 30,000 sparse files)...\n");
  const auto& d = data();
  std::printf("data in %s: %zu files, %.2f GiB\n", d.root.c_str(), d.fileCount,
              static_cast<double>(d.totalBytes) / (1024.0 * kMiB));
  const auto large = zt::bench::measure_tree(d.largeTree);
  std::printf("large files in %s: %zu files, %.2f GiB\n", d.largeTree.c_str(), large.files,
              static_cast<double>(large.bytes) / (1024.0 * kMiB));
  std::vector<std::string> skipped;
  const auto all = comparisons();
  for (const auto& comparison : all) {
    std::string peerPath;
    if (!comparison.peer.empty()) {
      peerPath = zt::bench::find_program(comparison.peer[0]);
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
  const std::string loadBefore = zt::bench::load_average();
  benchmark::RunSpecifiedBenchmarks();
  std::printf(
      "\n== ratios (peer time / our time, medians; higher is better); load average %s before, "
      "%s after\n",
      loadBefore.c_str(), zt::bench::load_average().c_str());
  for (const auto& comparison : all) {
    const auto found = timings().find(comparison.name);
    if (found == timings().end()) continue;
    const double ours = median(found->second.ours);
    if (found->second.peer.empty()) {
      std::printf("%-55s ours %.3f s\n", comparison.name.c_str(), ours);
    } else {
      const double peer = median(found->second.peer);
      const double ratio = ours > 0 ? peer / ours : 0.0;
      std::printf("%-60s %.2f  (peer %.3f s, ours %.3f s)%s\n", comparison.name.c_str(), ratio,
                  peer, ours,
                  comparison.goal == 0       ? ""
                  : ratio >= comparison.goal ? "  goal met"
                                             : "  goal missed");
    }
  }
  for (const auto& line : skipped) std::printf("skipped %s\n", line.c_str());
  if (!std::getenv("ZT_BENCH_KEEP_DATA") && reused_data_folder().empty()) zt::bench::remove(d);
  benchmark::Shutdown();
  return 0;
}
