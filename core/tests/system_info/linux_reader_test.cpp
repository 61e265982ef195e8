#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engines/probes_engine.h"
#include "platform/linux/linux_system_reader.h"
#include "zt_bridge/core_records.h"

namespace zt::platform {
namespace {

const std::filesystem::path kRoot =
    std::filesystem::path(ZT_FIXTURES_DIR) / "system_info/linux_root";

TEST(LinuxSystemReaderTest, ReadsProcessorsMemoryInterfacesAndHostFromTheTree) {
  const LinuxSystemReader reader(kRoot);
  const auto processors = reader.processors();
  ASSERT_EQ(processors.size(), 2U);
  EXPECT_EQ(processors[0].brand, "Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz");
  EXPECT_EQ(processors[0].busy, 100U + 10 + 50 + 3 + 2);
  EXPECT_EQ(processors[0].idle, 2500U + 25);

  const auto memory = reader.memory();
  ASSERT_TRUE(memory);
  EXPECT_EQ(memory->totalBytes, 8000000ULL * 1024);
  EXPECT_EQ(memory->usedBytes, 5000000ULL * 1024);
  EXPECT_EQ(memory->freeBytes, 1000000ULL * 1024);
  EXPECT_EQ(memory->swapTotalBytes, 2000000ULL * 1024);
  EXPECT_EQ(memory->swapFreeBytes, 1500000ULL * 1024);

  const auto interfaces = reader.interfaces();
  ASSERT_EQ(interfaces.size(), 2U);
  EXPECT_EQ(interfaces[1].name, "eth0");
  EXPECT_EQ(interfaces[1].receivedBytes, 9000000U);
  EXPECT_EQ(interfaces[1].sentBytes, 1000000U);

  const auto host = reader.host_texts();
  EXPECT_EQ(host.osType, "Linux");
  EXPECT_EQ(host.distribution, "Debian GNU/Linux");
  EXPECT_EQ(host.osVersion, "12");
  EXPECT_EQ(host.kernelRelease, "6.1.0-18-amd64");
  EXPECT_EQ(host.hostName, "fixture-host");
  EXPECT_EQ(reader.uptime_seconds(), 12345U);
}

TEST(LinuxSystemReaderTest, OsReleaseValuesAsAShellReadsThem) {
  const std::string_view text =
      "# a comment\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
      "VERSION_ID=12\nID='debian'\nVARIANT=\"Say \\\"hi\\\"\"\nBUILD_ID=\"\"\nNAMED=x\n";
  struct Case {
    const char* key;
    std::optional<std::string> value;
  } cases[] = {{"NAME", "Debian GNU/Linux"},
               {"VERSION_ID", "12"},
               {"ID", "debian"},
               {"VARIANT", "Say \"hi\""},
               {"BUILD_ID", std::nullopt},
               {"VERSION", std::nullopt},
               {"PRETTY_NAME", "Debian GNU/Linux 12 (bookworm)"}};
  for (const Case& c : cases) EXPECT_EQ(os_release_value(text, c.key), c.value) << c.key;
}

TEST(LinuxSystemReaderTest, ReadsProcessesWithParenthesesInTheirNames) {
  const LinuxSystemReader reader(kRoot);
  const auto app = reader.process(4242);
  ASSERT_TRUE(app);
  EXPECT_EQ(app->name, "my (odd) app");
  EXPECT_EQ(app->state, ProcessState::Sleeping);
  EXPECT_EQ(app->uid, 1000U);
  EXPECT_EQ(app->cpuTime, 200U);
  EXPECT_EQ(app->threads, 7U);

  const auto kworker = reader.process(77);
  ASSERT_TRUE(kworker);
  EXPECT_EQ(kworker->state, ProcessState::Idle);
  EXPECT_EQ(reader.processes().size(), 4U);
  EXPECT_FALSE(reader.process(5));

  // The kernel cut this name at 15 bytes; the command line has it whole.
  const auto session = reader.process(5151);
  ASSERT_TRUE(session);
  EXPECT_EQ(session->name, "dbus-run-session");
}

// The memory ps and top show for a process: VmRSS, else statm's resident pages, never the
// figure in stat. 16544 is a recorded sleep: stat says 406 pages, ps and top 1796 kB.
TEST(LinuxSystemReaderTest, ProcessMemoryIsTheResidentFigurePsShows) {
  const LinuxSystemReader reader(kRoot);
  const auto page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  struct Case {
    std::uint32_t pid;
    std::uint64_t residentBytes;
  };
  for (const auto& c : std::vector<Case>{{16544, 1796U * 1024},  // VmRSS
                                         {4242, 2500U * page},   // no VmRSS: statm
                                         {77, 0U}}) {            // a kernel thread
    const auto reading = reader.process(c.pid);
    ASSERT_TRUE(reading) << c.pid;
    EXPECT_EQ(reading->residentBytes, c.residentBytes) << c.pid;
  }
  EXPECT_FALSE(vm_rss_bytes("Name:\tx\nVmRSS:\t12 MB\n")) << "only kB is a unit the kernel writes";
  EXPECT_FALSE(vm_rss_bytes("VmRSS:\n"));
  EXPECT_FALSE(statm_resident_bytes("730", 4096));
}

TEST(LinuxSystemReaderTest, AProcessNameCutByTheKernelIsTakenFromItsCommandLine) {
  using std::string_literals::operator""s;
  struct Case {
    const char* shortName;
    std::string commandLine;
    const char* name;
  };
  const Case cases[] = {
      {"test_app_settin", "./test_app_settings\0--gtest_filter=*\0"s, "test_app_settings"},
      {"dbus-run-sessio", "/usr/bin/dbus-run-session\0--\0sh\0"s, "dbus-run-session"},
      {"dbus-run-sessio", "dbus-run-session"s, "dbus-run-session"},
      // A command line rewritten into one text ends the name at its first blank.
      {"postgres-worker", "postgres-worker-3: idle"s, "postgres-worker-3:"},
      // Not cut: a name of 14 bytes stays whatever the command line says.
      {"short-name-14b", "/usr/bin/short-name-14bytes\0"s, "short-name-14b"},
      // A program that does not begin with the short name (a script's interpreter, a kernel
      // thread's empty command line, a renamed process) keeps the kernel's name.
      {"python3-launche", "/usr/bin/python3\0/opt/launcher.py\0"s, "python3-launche"},
      {"kworker/0:1-eve", ""s, "kworker/0:1-eve"},
      {"exactly15chars_", "/bin/exactly15chars_\0"s, "exactly15chars_"},
      {"chromium-browse", "/usr/lib/chromium/chromium\0--type=renderer\0"s, "chromium-browse"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(full_process_name(c.shortName, c.commandLine), c.name) << c.shortName;
  }
}

TEST(LinuxSystemReaderTest, ParsesStatesAndRejectsBrokenStatLines) {
  EXPECT_FALSE(parse_process_stat("garbage", ""));
  EXPECT_FALSE(parse_process_stat("12 (short) R 1 2", ""));
  const std::string tail = " 1 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 0 0 1 1 0";
  for (const auto& [letter, state] :
       std::vector<std::pair<char, ProcessState>>{{'R', ProcessState::Running},
                                                  {'T', ProcessState::Stopped},
                                                  {'t', ProcessState::Stopped},
                                                  {'Z', ProcessState::Zombie},
                                                  {'D', ProcessState::Other},
                                                  {'X', ProcessState::Other}}) {
    const auto reading = parse_process_stat(std::string("9 (x) ") + letter + tail, "");
    ASSERT_TRUE(reading) << letter;
    EXPECT_EQ(reading->state, state) << letter;
    EXPECT_FALSE(reading->threads) << "a thread count of 0 is unknown";
  }
}

TEST(LinuxSystemReaderTest, ReadsTheUserDatabaseOfTheTree) {
  const auto accounts = LinuxSystemReader(kRoot).user_accounts();
  ASSERT_EQ(accounts.size(), 7U);
  EXPECT_EQ(accounts[4].name, "ana");
  EXPECT_EQ(accounts[4].uid, 1000U);
  EXPECT_EQ(accounts[4].shell, "/bin/bash");
}

TEST(LinuxSystemReaderTest, DiskFiguresLeaveTheAdministratorsReserveOut) {
  // statvfs of a 100 GB ext4 file system, 5 % kept for root: df reads 53 GB used, 42 GB
  // available, 56 %. Total minus available would make it 58 GB and 58 %.
  const auto disk = disk_space_of(4096, 24414062, 11474609, 10253906);
  EXPECT_EQ(disk.totalBytes, 4096ULL * 24414062);
  EXPECT_EQ(disk.usedBytes, 4096ULL * 12939453);
  EXPECT_EQ(disk.availableBytes, 4096ULL * 10253906);
  EXPECT_EQ(disk_space_of(4096, 10, 12, 12).usedBytes, 0U) << "free above total gives no use";
}

// This machine's own figures, compared with what the kernel says.
TEST(LinuxSystemReaderTest, ReportsThisMachine) {
  const auto info = system_info::get_system_info();
  EXPECT_EQ(info.cpuCores, static_cast<std::uint32_t>(sysconf(_SC_NPROCESSORS_ONLN)));
  EXPECT_EQ(info.memoryTotal, static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) *
                                  static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)));
  EXPECT_GT(info.memoryUsed, 0U);
  EXPECT_LE(info.memoryUsed, info.memoryTotal);
  EXPECT_GT(info.diskTotal, 0U);
  EXPECT_LE(info.diskUsed + info.diskAvailable, info.diskTotal);
  EXPECT_NE(info.osName, "Unknown");
  EXPECT_NE(info.kernelVersion, "Unknown");
  std::ifstream uptimeFile("/proc/uptime");
  double uptime = 0;
  uptimeFile >> uptime;
  EXPECT_NEAR(static_cast<double>(info.uptime), uptime, 2.0);
  EXPECT_EQ(info.gpuCores, 0U);
  EXPECT_FALSE(system_info::get_device_name().empty());
}

TEST(LinuxSystemReaderTest, ListsThisTestWithItsThreads) {
  std::atomic<bool> stop{false};
  std::vector<std::thread> helpers;
  for (int i = 0; i < 3; ++i) {
    helpers.emplace_back([&] {
      while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
  }
  const auto processes = monitor::list_processes();
  stop = true;
  for (auto& t : helpers) t.join();

  const auto self = std::find_if(processes.begin(), processes.end(), [](const auto& p) {
    return p.pid == static_cast<std::uint32_t>(getpid());
  });
  ASSERT_NE(self, processes.end());
  // The kernel keeps "test_core_syste": the name is the program's whole file name.
  EXPECT_EQ(self->name, std::filesystem::read_symlink("/proc/self/exe").filename().string());
  EXPECT_EQ(self->status, "Running");
  ASSERT_TRUE(self->threads);
  EXPECT_GE(*self->threads, 4U);
  EXPECT_GT(self->memory, 0U);
  if (getuid() == 0) {
    EXPECT_EQ(self->user, "root");
  }
  const auto init =
      std::find_if(processes.begin(), processes.end(), [](const auto& p) { return p.pid == 1; });
  EXPECT_NE(init, processes.end());
}

TEST(LinuxSystemReaderTest, SamplesLiveMetricsOfThisMachine) {
  const auto metrics = monitor::sample_detailed_metrics();
  EXPECT_EQ(metrics.cpu.perCore.size(), system_info::get_system_info().cpuCores);
  for (float usage : metrics.cpu.perCore) {
    EXPECT_GE(usage, 0.0F);
    EXPECT_LE(usage, 100.0F);
  }
  EXPECT_GT(metrics.memory.total, 0U);
  EXPECT_FALSE(metrics.network.interfaceName.empty());
}

}  // namespace
}  // namespace zt::platform
