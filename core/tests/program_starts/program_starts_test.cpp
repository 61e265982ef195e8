// Nothing in the tree starts a program but the one runner of its layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The runners, and the few tests whose fixtures start a child of their own.
const std::set<std::string> kAllowed = {
    // The runners: the host's, the kit's, the App's and the core's.
    "host/platform/command_runner.cpp",
    "zmkit/services/process_group.h",
    "zmkit/services/process_group.cpp",
    "app/shared/utils/program_runner.h",
    "app/shared/utils/program_runner.cpp",
    "core/src/command/command_runner.cpp",
    // Splits an ExecStart line with QProcess::splitCommand; starts nothing.
    "app/features/tools/models/timer_unit.cpp",
    // Test fixtures: a child that holds a file or a port, a generator or a helper run.
    "app/tests/apps_services/linux_entries_test.cpp",
    "app/tests/cleaner_browsers/browser_scan_test.cpp",
    "app/tests/cleaner_e2e/cleaner_e2e_test.cpp",
    "app/tests/l10n/generator_test.cpp",
    "app/tests/portal_chooser/portal_chooser_test.cpp",
    "app/tests/tools_network/test_certificates.h",
    "app/tests/tools_network/wol_test.cpp",
    "core/tests/cleaner_clean/clean_executor_test.cpp",
    "core/tests/support/mount_namespace.cpp",
    "core/tests/system_info/system_info_test.cpp",
    "host/tests/background_apps/quit_test.cpp",
    // This test's own examples of what it catches.
    "core/tests/program_starts/program_starts_test.cpp",
};

// A start of a program, outside comments: QProcess (its environment class is no start),
// fork, the exec family, posix_spawn, popen, the C library's system, Qt's detached start and
// the desktop services that start xdg-open themselves.
const std::regex& startPattern() {
  static const std::regex pattern(
      R"(\bQProcess\b(?!Environment)|\bv?fork\s*\(|\bexec(l|lp|le|v|vp|vpe|ve)\s*\(|)"
      R"(\bposix_spawnp?\s*\(|\bpopen\s*\(|\bstd::system\s*\(|(^|[^\w:])::system\s*\(|)"
      R"(\bstartDetached\b|\bQDesktopServices\b)");
  return pattern;
}

bool isSource(const fs::path& path) {
  const auto ext = path.extension();
  return ext == ".cpp" || ext == ".h" || ext == ".hpp" || ext == ".cc";
}

std::string withoutLineComment(const std::string& line) {
  const auto at = line.find("//");
  return at == std::string::npos ? line : line.substr(0, at);
}

std::vector<std::string> startsOutsideRunners(const fs::path& root) {
  std::vector<std::string> found;
  for (const char* top : {"host", "app", "zmkit", "core"}) {
    const fs::path folder = root / top;
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file() || !isSource(entry.path())) continue;
      const std::string relative = fs::relative(entry.path(), root).generic_string();
      if (kAllowed.contains(relative)) continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        if (std::regex_search(withoutLineComment(line), startPattern())) {
          found.push_back(relative + ":" + std::to_string(number) + ": " + line);
        }
      }
    }
  }
  return found;
}

TEST(ProgramStarts, OnlyTheRunnersStartPrograms) {
  const auto found = startsOutsideRunners(ZT_SOURCE_DIR);
  std::string listing;
  for (const auto& line : found) listing += line + "\n";
  EXPECT_TRUE(found.empty()) << "a program started outside the runners:\n" << listing;
}

TEST(ProgramStarts, ThePatternCatchesEveryKindOfStart) {
  const std::vector<std::string> starts = {"QProcess process;",
                                           "auto* p = new QProcess();",
                                           "const pid_t child = ::fork();",
                                           "execvp(argv[0], argv);",
                                           "posix_spawn(&pid, path, nullptr, nullptr, argv, envp);",
                                           "FILE* f = popen(\"ls\", \"r\");",
                                           "std::system(\"ls\");",
                                           "(void)::system(command);",
                                           "QProcess::startDetached(program, arguments);",
                                           "QDesktopServices::openUrl(url);"};
  for (const auto& line : starts) {
    EXPECT_TRUE(std::regex_search(line, startPattern())) << line;
  }
  const std::vector<std::string> others = {
      "QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();",
      "QLocale::system().uiLanguages()", "environment.system(\"/var/log\")",
      "QRandomGenerator::system()->generate();", "executor.execute(task);"};
  for (const auto& line : others) {
    EXPECT_FALSE(std::regex_search(line, startPattern())) << line;
  }
}

}  // namespace
