// File encryption of 1 GiB against copying the same file with cp and syncing the copy, which is
// what any tool pays when its output must reach the disk: the wall time of encrypt_file and
// decrypt_file (key derivation, writing and the flush before the rename included) divided by
// that of `cp` + `sync` of the copy (goal: at most 1.5), and the key derivation alone against
// libargon2's portable build. The machine may be shared: one round runs every line once, each
// line is the median of several rounds, and the load average is printed beside them.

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
#include "bench_peers.h"
#include "engines/security_engine.h"
#include "tools/file_cipher.h"
#include "zt_bridge/core_records.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr double kGoalRatio = 1.5;
constexpr char kPassword[] = "bench password";

struct Line {
  std::string name;
  std::function<void()> work;
  std::vector<double> seconds;
  std::string baseline;  // the line this one is divided by; empty: none
};

bool succeeded(const auto& outcome) { return outcome.index() == 0; }

// `cp` of a file to a fresh copy, then `sync` of the copy: the time of both programs.
std::function<void()> copy_and_sync(const std::string& from, const std::string& to, bool& failed) {
  return [from, to, &failed] {
    static const std::string cp = zt::bench::find_program("cp");
    static const std::string sync = zt::bench::find_program("sync");
    const auto copied = zt::bench::run_peer({cp, from, to}, "/");
    const auto synced = zt::bench::run_peer({sync, to}, "/");
    failed |= !copied.succeeded || !synced.succeeded;
  };
}

void flush_to_storage(const std::string& path) {
  if (const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

void print_line(const Line& line, const std::vector<Line>& lines) {
  const auto [low, high] = std::minmax_element(line.seconds.begin(), line.seconds.end());
  const double middle = zt::bench::median(line.seconds);
  std::printf("%-55s %.3f s  (%.3f-%.3f)", line.name.c_str(), middle, *low, *high);
  const auto base = std::find_if(lines.begin(), lines.end(),
                                 [&](const Line& other) { return other.name == line.baseline; });
  if (!line.baseline.empty() && base != lines.end() && !base->seconds.empty()) {
    const double ratio = middle / zt::bench::median(base->seconds);
    std::printf("  %.2fx %s, goal at most %.1fx: %s", ratio, base->name.c_str(), kGoalRatio,
                ratio <= kGoalRatio ? "met" : "missed");
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string pattern = (fs::temp_directory_path() / "zt-bench-enc-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const fs::path root = pattern;
  const std::string plain = (root / "plain.bin").string();
  const std::string sealed = (root / "sealed.zenc").string();
  const std::string opened = (root / "opened.bin").string();
  const std::string copy = (root / "copy.bin").string();
  std::printf("writing a 1 GiB file...\n");
  zt::bench::write_pattern_file(plain, 1024 * zt::bench::kMiB, 99);
  // On storage before the first run, so that its writing does not fall into the timings.
  flush_to_storage(plain);

  std::array<unsigned char, 32> salt{};
  salt.fill(0x5c);
  bool failed = false;
  const std::string copyPlain = "cp + sync of the 1 GiB file";
  const std::string copySealed = "cp + sync of the encrypted file";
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
      {copyPlain, copy_and_sync(plain, copy, failed)},
      {"encrypt_file 1 GiB",
       [&] { failed |= !succeeded(zt::tools::encrypt_file(plain, sealed, kPassword)); },
       {},
       copyPlain},
      {copySealed, copy_and_sync(sealed, copy, failed)},
      {"decrypt_file 1 GiB",
       [&] { failed |= !succeeded(zt::tools::decrypt_file(sealed, opened, kPassword)); },
       {},
       copySealed},
  };
  // One round runs every line once, so that the load of the machine falls on all alike. Before
  // a round the outputs of the last one are removed (the encryptor never writes over a file);
  // between lines, untimed, the copy is removed (cp never pays for truncating an old one) and
  // what is still to be written goes to storage, so that no line inherits another's writing.
  benchmark::RegisterBenchmark("file encryption rounds",
                               [&](benchmark::State& state) {
                                 for (auto _ : state) {
                                   double round = 0;
                                   ::unlink(sealed.c_str());
                                   ::unlink(opened.c_str());
                                   for (auto& line : lines) {
                                     ::unlink(copy.c_str());
                                     ::sync();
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
  const std::string loadBefore = zt::bench::load_average();
  benchmark::RunSpecifiedBenchmarks();
  std::printf(
      "\n== file encryption, wall time (median of runs, min-max); load average %s before, %s "
      "after\n",
      loadBefore.c_str(), zt::bench::load_average().c_str());
  for (const auto& line : lines) {
    if (!line.seconds.empty()) print_line(line, lines);
  }
  if (failed) std::printf("an operation failed: the times above are not valid\n");
  std::error_code ignored;
  fs::remove_all(root, ignored);
  benchmark::Shutdown();
  return failed ? 1 : 0;
}
