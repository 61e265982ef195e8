// The disk map's scan side by side with `gdu -n -p -a` (non-interactive, no progress, apparent
// sizes) on a tree of 30,000 files: folders six levels deep, so most of the tree lies below
// the four levels the map lists one by one, with links to files and folders and files that
// have a second name. File sizes are set without writing their bytes (sparse files), so the
// tree costs the disk next to nothing; both tools read sizes as the listing reports them.
// The two take turns, the first alternating; the goal is gdu's time at least 5x ours (median
// of the pairs). Options: --files=N (30,000), --rounds=N (15).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_data.h"
#include "bench_peers.h"
#include "engines/security_engine.h"
#include "zt_bridge/core_records.h"

namespace {

namespace fs = std::filesystem;
constexpr double kGoalRatio = 5.0;

// `files` files spread over folders tree/dA/sB/tC/uD/vE, a few in every level above the
// deepest; every 97th file has a second name in another folder, every 211th a link beside it.
void make_tree(const fs::path& tree, std::size_t files) {
  zt::bench::SplitMix rng{75};
  for (std::size_t i = 0; i < files; ++i) {
    auto folder = tree / ("d" + std::to_string(i % 20)) / ("s" + std::to_string((i / 20) % 10)) /
                  ("t" + std::to_string((i / 200) % 5));
    if (i % 7 != 0) {
      folder = folder / ("u" + std::to_string((i / 1000) % 3)) / ("v" + std::to_string(i % 2));
    }
    fs::create_directories(folder);
    const auto path = folder / ("f" + std::to_string(i) + (i % 3 == 0 ? ".txt" : ".bin"));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) continue;
    [[maybe_unused]] const int sized =
        ::ftruncate(fd, static_cast<off_t>(rng.next() % (64 * 1024)));
    ::close(fd);
    std::error_code ignored;
    if (i % 97 == 0)
      fs::create_hard_link(path, tree / "d0" / ("second" + std::to_string(i)), ignored);
    if (i % 211 == 0) fs::create_symlink(path, folder / ("link" + std::to_string(i)), ignored);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const auto files = zt::bench::option(argc, argv, "--files=", 30000);
  const auto rounds = zt::bench::option(argc, argv, "--rounds=", 15);
  const auto gdu = zt::bench::find_program("gdu");
  std::string pattern = (fs::temp_directory_path() / "zt-bench-disk-map-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const fs::path root = pattern;
  const fs::path tree = root / "tree";
  make_tree(tree, files);
  const auto measured = zt::bench::measure_tree(tree);
  std::printf("tree of %zu files in %s\n", measured.files, tree.c_str());

  std::vector<double> ours;
  std::vector<double> peer;
  std::uint64_t counted = 0;
  benchmark::RegisterBenchmark(
      "scan_disk_usage of the tree",
      [&](benchmark::State& state) {
        for (auto _ : state) {
          const auto ourRun = [&] {
            const auto start = std::chrono::steady_clock::now();
            const auto scan = zt::files::build_disk_usage_tree(tree.string());
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            counted = scan.root.fileCount;
            ours.push_back(seconds);
            state.SetIterationTime(seconds);
          };
          const auto peerRun = [&] {
            if (gdu.empty()) return;
            peer.push_back(
                zt::bench::run_peer({gdu, "-n", "-p", "-a", tree.string()}, root).seconds);
          };
          if (ours.size() % 2 == 0) {
            peerRun();
            ourRun();
          } else {
            ourRun();
            peerRun();
          }
        }
      })
      ->UseManualTime()
      ->Iterations(static_cast<benchmark::IterationCount>(rounds))
      ->Unit(benchmark::kMillisecond);
  const std::string loadBefore = zt::bench::load_average();
  benchmark::RunSpecifiedBenchmarks();
  std::printf(
      "\n== the disk map's scan, wall time (median of %zu interleaved rounds); load average %s "
      "before, %s after\n",
      rounds, loadBefore.c_str(), zt::bench::load_average().c_str());
  std::printf("  Zelmor Tarvo   %7.1f ms  (%llu files counted)\n", zt::bench::median(ours) * 1000,
              static_cast<unsigned long long>(counted));
  if (gdu.empty()) {
    std::printf("  gdu is not installed (package gdu): no comparison\n");
  } else {
    const double ratio = zt::bench::median(peer) / zt::bench::median(ours);
    std::printf("  gdu -n -p -a   %7.1f ms\n", zt::bench::median(peer) * 1000);
    std::printf("  gdu -n -p -a / Zelmor Tarvo: %.2fx, goal at least %.1fx: %s\n", ratio,
                kGoalRatio, ratio >= kGoalRatio ? "met" : "missed");
  }
  std::error_code ignored;
  fs::remove_all(root, ignored);
  benchmark::Shutdown();
  return 0;
}
