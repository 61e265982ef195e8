// The Linux installed-applications scan over 500 desktop entries: a fixture system folder of
// 500 entries (each with the translated names and comments a distribution ships), each owned
// by a package. The scan's own cost is timed with the package tool answering at once from
// recorded-style output; the package tool's cost at that size is timed apart, with the real
// dpkg-query asked about 500 files that installed packages own (one search and one status
// query, as the scan asks). The goal is that both together stay under 1 s.
// Options: --entries=N (500) and --rounds=N (5).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "apps/app_roots.h"
#include "apps/linux_installed_apps.h"
#include "bench_peers.h"
#include "command/command_runner.h"
#include "platform/environment.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr double kGoalSeconds = 1.0;
constexpr std::string_view kLanguages[] = {"ar", "de",    "es", "fr", "it", "ja", "nl",    "pl",
                                           "pt", "pt_BR", "ru", "sv", "tr", "uk", "zh_CN", "zh_TW"};

class BenchEnvironment final : public zt::platform::Environment {
 public:
  explicit BenchEnvironment(std::string home) : home_(std::move(home)) {}
  std::optional<std::string> variable(std::string_view name) const override {
    if (name == "HOME") return home_;
    if (name.starts_with("XDG_")) return std::nullopt;
    return zt::platform::environment_value(std::string(name).c_str());
  }
  std::optional<std::string> user_database_home() const override { return home_; }
  std::vector<std::string> user_database_homes() const override { return {home_}; }

 private:
  std::string home_;
};

// Answers the package queries as dpkg-query would, at once: every entry is owned by a package
// of its own.
class InstantDpkg final : public zt::command::CommandRunner {
 public:
  zt::command::CommandResult run(const zt::command::Command& command) override {
    zt::command::CommandOutput output;
    if (command.program != "dpkg-query") {
      return zt::command::CommandError{zt::command::CommandError::Kind::NotFound, 0, "not found"};
    }
    const bool search = command.args.front() == "-S";
    for (std::size_t i = 1; i < command.args.size(); ++i) {
      const auto& arg = command.args[i];
      output.stdoutBytes += search ? "pkg-" + std::to_string(i) + ": " + arg + "\n"
                                   : arg + "\t1.0-1\tA Maintainer <m@example.org>\t2048\n";
    }
    return output;
  }
};

void write_entries(const fs::path& folder, std::size_t count) {
  fs::create_directories(folder);
  for (std::size_t i = 0; i < count; ++i) {
    std::ofstream out(folder / ("org.example.App" + std::to_string(i) + ".desktop"));
    out << "[Desktop Entry]\nType=Application\nName=Application " << i << "\n";
    for (const auto language : kLanguages) {
      out << "Name[" << language << "]=Application " << i << " (" << language << ")\n"
          << "Comment[" << language << "]=Does the work of application " << i << "\n"
          << "Keywords[" << language << "]=work;tool;example;\n";
    }
    out << "Exec=example-app-" << i << " %U\nIcon=org.example.App" << i
        << "\nCategories=Utility;\nStartupWMClass=example-app-" << i
        << "\n\n[Desktop Action new]\nName=New Window\nExec=example-app-" << i << " --new\n";
  }
}

// Up to `count` regular files below /usr/share that installed packages own, from dpkg's lists.
std::vector<std::string> owned_files(std::size_t count) {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& list : fs::directory_iterator("/var/lib/dpkg/info", error)) {
    if (list.path().extension() != ".list") continue;
    std::ifstream in(list.path());
    for (std::string line; files.size() < count && std::getline(in, line);) {
      if (line.starts_with("/usr/share/") && fs::is_regular_file(line, error)) {
        files.push_back(line);
      }
    }
    if (files.size() >= count) break;
  }
  return files;
}

// The real dpkg-query asked as the scan asks: one search for all files, one status query for
// all their packages. Negative when dpkg-query is not there.
double real_dpkg_seconds(const std::vector<std::string>& files) {
  if (files.empty() || zt::bench::find_program("dpkg-query").empty()) return -1;
  const auto start = Clock::now();
  zt::command::Command search("dpkg-query", {"-S"});
  search.args.insert(search.args.end(), files.begin(), files.end());
  const auto found = zt::command::run_command_capture(search);
  if (!found) return -1;
  std::set<std::string> packages;
  std::string_view text = found->stdoutBytes;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const auto line = text.substr(0, end);
    if (const auto colon = line.find(": "); colon != std::string_view::npos) {
      packages.insert(std::string(line.substr(0, std::min(colon, line.find(',')))));
    }
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  zt::command::Command status(
      "dpkg-query", {"-W", "-f=${Package}\\t${Version}\\t${Maintainer}\\t${Installed-Size}\\n"});
  status.args.insert(status.args.end(), packages.begin(), packages.end());
  zt::command::run_command_capture(status);
  const std::chrono::duration<double> took = Clock::now() - start;
  return took.count();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const auto entries = zt::bench::option(argc, argv, "--entries=", 500);
  const auto rounds = zt::bench::option(argc, argv, "--rounds=", 5);
  std::string pattern = (fs::temp_directory_path() / "zt-bench-apps-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const fs::path root = pattern;
  const fs::path home = root / "home";
  fs::create_directories(home);
  write_entries(root / "system/usr/share/applications", entries);

  BenchEnvironment environment(home.string());
  zt::platform::ScopedEnvironment environmentGuard(environment);
  zt::apps::AppRoots roots;
  roots.systemRoot = root / "system";
  zt::apps::ScopedAppRoots rootsGuard(roots);
  InstantDpkg dpkg;
  zt::command::ScopedCommandRunner runnerGuard(dpkg);

  std::vector<double> scanSeconds;
  std::size_t listed = 0;
  benchmark::RegisterBenchmark("installed applications scan",
                               [&](benchmark::State& state) {
                                 for (auto _ : state) {
                                   const auto start = Clock::now();
                                   listed = zt::apps::scan_linux_applications().size();
                                   const std::chrono::duration<double> took = Clock::now() - start;
                                   scanSeconds.push_back(took.count());
                                   state.SetIterationTime(took.count());
                                 }
                               })
      ->UseManualTime()
      ->Iterations(static_cast<benchmark::IterationCount>(rounds))
      ->Unit(benchmark::kMillisecond);
  const std::string loadBefore = zt::bench::load_average();
  benchmark::RunSpecifiedBenchmarks();

  std::vector<double> toolSeconds;
  const auto files = owned_files(entries);
  for (std::size_t i = 0; i < rounds; ++i) {
    const auto seconds = real_dpkg_seconds(files);
    if (seconds >= 0) toolSeconds.push_back(seconds);
  }

  std::printf(
      "\n== %zu desktop entries, wall time (median of %zu rounds); load average %s "
      "before, %s after\n",
      entries, rounds, loadBefore.c_str(), zt::bench::load_average().c_str());
  const double scan = zt::bench::median(scanSeconds);
  std::printf("scan with instant package answers  %.3f s  (%zu applications listed)\n", scan,
              listed);
  double total = scan;
  if (toolSeconds.empty()) {
    std::printf("real dpkg-query                    not measured (no dpkg here)\n");
  } else {
    const double tool = zt::bench::median(toolSeconds);
    std::printf("real dpkg-query, %zu owned files  %.3f s\n", files.size(), tool);
    total += tool;
  }
  std::printf("together %.3f s, goal under %.1f s: %s\n", total, kGoalSeconds,
              total < kGoalSeconds ? "met" : "missed");
  std::error_code ignored;
  fs::remove_all(root, ignored);
  benchmark::Shutdown();
  return listed == entries ? 0 : 1;
}
