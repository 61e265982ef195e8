// File encryption of 1 GiB: the wall time of encrypt_file and decrypt_file, key derivation,
// writing and the flush before the rename included (goal: under 1.3 s each), and the key
// derivation alone against libargon2's portable build. The machine may be shared: each line
// is the median of several runs, and the load average is printed beside them.

#include <argon2.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench_data.h"
#include "engines/security_engine.h"
#include "tools/file_cipher.h"
#include "zt_bridge/core_records.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr double kGoalSeconds = 1.3;
constexpr char kPassword[] = "bench password";

struct Line {
  std::string name;
  std::function<void()> work;
  std::vector<double> seconds;
  bool goal = false;
};

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string load_average() {
  std::array<double, 3> load{};
  if (::getloadavg(load.data(), 3) != 3) return "unknown";
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
  return text;
}

bool succeeded(const auto& outcome) { return outcome.index() == 0; }

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string pattern = (fs::temp_directory_path() / "zt-bench-enc-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const fs::path root = pattern;
  const std::string plain = (root / "plain.bin").string();
  const std::string sealed = (root / "sealed.zenc").string();
  const std::string opened = (root / "opened.bin").string();
  std::printf("writing a 1 GiB file...\n");
  zt::bench::write_pattern_file(plain, 1024 * zt::bench::kMiB, 99);
  // On storage before the first run, so that its writing does not fall into the timings.
  if (const int fd = ::open(plain.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }

  std::array<unsigned char, 32> salt{};
  salt.fill(0x5c);
  bool failed = false;
  std::vector<Line> lines = {
      {"derive_file_key (Argon2id 128 MiB, 3 passes, 1 lane)",
       [&] {
         zt::tools::FileKey key;
         failed |= zt::tools::derive_file_key(kPassword, salt, key).has_value();
       }},
      {"  the same with libargon2",
       [&] {
         std::array<unsigned char, 32> key{};
         failed |= argon2id_hash_raw(3, 131072, 1, kPassword, sizeof kPassword - 1, salt.data(),
                                     salt.size(), key.data(), key.size()) != ARGON2_OK;
       }},
      {"encrypt_file 1 GiB",
       [&] { failed |= !succeeded(zt::tools::encrypt_file(plain, sealed, kPassword)); },
       {},
       true},
      {"decrypt_file 1 GiB",
       [&] { failed |= !succeeded(zt::tools::decrypt_file(sealed, opened, kPassword)); },
       {},
       true},
  };
  // One round runs every line once, so that the load of the machine falls on all alike.
  benchmark::RegisterBenchmark("file encryption rounds",
                               [&lines](benchmark::State& state) {
                                 for (auto _ : state) {
                                   double round = 0;
                                   for (auto& line : lines) {
                                     const auto start = Clock::now();
                                     line.work();
                                     const std::chrono::duration<double> took =
                                         Clock::now() - start;
                                     line.seconds.push_back(took.count());
                                     round += took.count();
                                   }
                                   state.SetIterationTime(round);
                                 }
                               })
      ->UseManualTime()
      ->Iterations(5)
      ->Unit(benchmark::kMillisecond);
  const std::string loadBefore = load_average();
  benchmark::RunSpecifiedBenchmarks();
  std::printf(
      "\n== file encryption, wall time (median of runs, min-max); load average %s before, %s "
      "after\n",
      loadBefore.c_str(), load_average().c_str());
  for (const auto& line : lines) {
    if (line.seconds.empty()) continue;
    const auto [low, high] = std::minmax_element(line.seconds.begin(), line.seconds.end());
    const double middle = median(line.seconds);
    std::printf("%-55s %.3f s  (%.3f-%.3f)%s\n", line.name.c_str(), middle, *low, *high,
                !line.goal              ? ""
                : middle < kGoalSeconds ? "  goal under 1.3 s: met"
                                        : "  goal under 1.3 s: missed");
  }
  if (failed) std::printf("an operation failed: the times above are not valid\n");
  std::error_code ignored;
  fs::remove_all(root, ignored);
  benchmark::Shutdown();
  return failed ? 1 : 0;
}
