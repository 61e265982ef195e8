#include "system_info/system_info.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engines/probes_engine.h"
#include "monitor/metrics_sampler.h"
#include "monitor/process_sampler.h"
#include "platform/linux/linux_system_reader.h"
#include "support/fake_command_runner.h"
#include "support/fixture_text.h"
#include "system_info/fake_system_reader.h"
#include "system_info/tool_text.h"

namespace zt::system_info {
namespace {

using testing::FakeCommandRunner;
using testing::FakeSystemReader;

std::string fixture(const std::string& name) {
  return testing::fixture_text("system_info/" + name);
}

TEST(ToolTextTest, SplitsLinesAndTrimsUnicodeSpace) {
  EXPECT_EQ(output_lines("a\r\nb\n\nc\n"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(output_lines("x\xff"), (std::vector<std::string>{"x\xEF\xBF\xBD"}));
  EXPECT_EQ(trim("\u00A0 value\t\u3000"), "value");
  EXPECT_EQ(split_whitespace("  a \u2003b  c "), (std::vector<std::string_view>{"a", "b", "c"}));
}

TEST(ToolTextTest, ParsesNumbersStrictly) {
  EXPECT_EQ(parse_u32("+42"), 42U);
  EXPECT_EQ(parse_u32("4294967295"), 4294967295U);
  EXPECT_FALSE(parse_u32("4294967296"));
  EXPECT_FALSE(parse_u32("+"));
  EXPECT_FALSE(parse_u32("-1"));
  EXPECT_FALSE(parse_u32(" 1"));
  EXPECT_EQ(parse_u8("255"), 255);
  EXPECT_FALSE(parse_u8("256"));
  EXPECT_EQ(parse_i32("-2147483648"), INT32_MIN);
  EXPECT_FALSE(parse_i32("2147483648"));
  EXPECT_FALSE(parse_i32("-55 dBm"));
  EXPECT_EQ(parse_real("+1.5e2"), 150.0);
  EXPECT_FALSE(parse_real("1.5ms"));
  EXPECT_FALSE(parse_real(""));
}

TEST(GpuCoreCountTest, ReadsTheFirstUsableCountLine) {
  EXPECT_EQ(parse_gpu_core_count(fixture("ioreg_agx.txt")), 10U);
  EXPECT_EQ(parse_gpu_core_count("\"gpu-core-count\" = many\n\"gpu-core-count\" = 16\n"), 16U);
  EXPECT_EQ(parse_gpu_core_count("\"gpu-core-count\" = 4294967296\n"), 0U);
  EXPECT_EQ(parse_gpu_core_count(""), 0U);

  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  EXPECT_EQ(gpu_core_count(), 0U) << "a missing tool gives 0";
  runner.answer("ioreg -r -d 1 -c AGXAccelerator", fixture("ioreg_agx.txt"), 1 << 8);
  EXPECT_EQ(gpu_core_count(), 10U) << "the exit status is not examined";
}

TEST(DeviceNameTest, TakesTheComputerNameUnlessItIsBlank) {
  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  EXPECT_FALSE(computer_name_from_scutil());
  runner.answer("scutil --get ComputerName", " \n\t");
  EXPECT_FALSE(computer_name_from_scutil());
  runner.answer("scutil --get ComputerName", "Ana\xe2\x80\x99s Laptop\n");
  EXPECT_EQ(computer_name_from_scutil(), "Ana\u2019s Laptop");
  EXPECT_TRUE(kernel_host_name());
}

TEST(DescribeSystemTest, FillsFallbacksForMissingReadings) {
  FakeSystemReader reader;
  const auto empty = describe_system(reader, 0);
  EXPECT_EQ(empty.osName, "Unknown");
  EXPECT_EQ(empty.hostName, "Unknown");
  EXPECT_EQ(empty.cpuBrand, "");
  EXPECT_EQ(empty.cpuCores, 0U);
  EXPECT_EQ(empty.diskTotal, 0U);

  reader.processorReadings = {{{"Brand A", 1, 1}, {"Brand A", 2, 2}}};
  reader.host.osType = "Linux";
  reader.host.hostName = "box";
  reader.memoryReading = platform::MemoryReading{1000, 400, 100, 0, 0};
  reader.disk = platform::DiskSpace{5000, 1200, 3500};
  reader.uptime = 99;
  const auto info = describe_system(reader, 8);
  EXPECT_EQ(info.cpuBrand, "Brand A");
  EXPECT_EQ(info.cpuCores, 2U);
  EXPECT_EQ(info.gpuCores, 8U);
  EXPECT_EQ(info.osName, "Linux");
  EXPECT_EQ(info.osVersion, "Unknown");
  reader.host.distribution = "Debian GNU/Linux";
  reader.host.osVersion = "12";
  const auto distribution = describe_system(reader, 0);
  EXPECT_EQ(distribution.osName + " " + distribution.osVersion, "Debian GNU/Linux 12")
      << "the system is named by its distribution, not by its kernel";
  EXPECT_EQ(info.memoryTotal, 1000U);
  EXPECT_EQ(info.memoryUsed, 400U);
  EXPECT_EQ(info.diskTotal, 5000U);
  EXPECT_EQ(info.diskUsed, 1200U);
  EXPECT_EQ(info.diskAvailable, 3500U);
  EXPECT_EQ(info.uptime, 99U);
}

TEST(MetricsSamplerTest, ComputesUsageRatesAndTheBusiestInterface) {
  FakeSystemReader reader;
  reader.processorReadings = {{{"", 100, 100}, {"", 0, 0}, {"", 50, 50}},
                              {{"", 150, 150}, {"", 0, 0}, {"", 150, 50}}};
  reader.interfaceReadings = {{{"lo", 1000, 1000}, {"eth0", 100, 200}},
                              {{"lo", 1000, 1000}, {"eth0", 100, 200}},
                              {{"lo", 3000, 1500}, {"eth0", 50, 100}}};
  reader.memoryReading = platform::MemoryReading{8000, 3000, 1000, 400, 100};
  monitor::MetricsSampler sampler(reader, std::chrono::milliseconds(0));
  const auto data = sampler.sample();
  ASSERT_EQ(data.cpu.perCore.size(), 3U);
  EXPECT_FLOAT_EQ(data.cpu.perCore[0], 50.0F);
  EXPECT_FLOAT_EQ(data.cpu.perCore[1], 0.0F) << "0/0 is 0";
  EXPECT_FLOAT_EQ(data.cpu.perCore[2], 100.0F);
  EXPECT_FLOAT_EQ(data.cpu.usage, 50.0F);
  EXPECT_EQ(data.memory.total, 8000U);
  EXPECT_EQ(data.memory.used, 3000U);
  EXPECT_EQ(data.memory.free, 1000U);
  EXPECT_EQ(data.memory.swapTotal, 400U);
  EXPECT_EQ(data.memory.swapUsed, 300U);
  EXPECT_EQ(data.network.sentTotal, 3050U);
  EXPECT_EQ(data.network.receivedTotal, 1600U);
  EXPECT_GT(data.network.sentPerSecond, 0U);
  EXPECT_GT(data.network.receivedPerSecond, 0U);
  EXPECT_EQ(data.network.interfaceName, "lo") << "loopback takes part in the choice";
}

TEST(MetricsSamplerTest, CountersThatWentBackwardsGiveNoRate) {
  EXPECT_EQ(monitor::bytes_per_second(1000, 500, 0.25), 0U);
  EXPECT_EQ(monitor::bytes_per_second(1000, 1250, 0.25), 1000U);
  EXPECT_EQ(monitor::bytes_per_second(0, UINT64_MAX, 0.001), UINT64_MAX);

  FakeSystemReader reader;
  reader.interfaceReadings = {{{"en0", 100, 100}, {"en1", 100, 100}},
                              {{"en0", 100, 100}, {"en1", 100, 100}},
                              {{"en0", 100, 100}}};
  monitor::MetricsSampler sampler(reader, std::chrono::milliseconds(0));
  const auto data = sampler.sample();
  EXPECT_EQ(data.network.sentTotal, 200U) << "a vanished interface keeps its last counters";
  EXPECT_EQ(data.network.interfaceName, "en1") << "ties go to the interface visited last";
  EXPECT_TRUE(data.cpu.perCore.empty());
  EXPECT_EQ(data.cpu.usage, 0.0F);
}

TEST(MetricsSamplerTest, OverlappingCallsTakeTheirWindowsOneAfterTheOther) {
  FakeSystemReader reader;
  monitor::MetricsSampler sampler(reader, std::chrono::milliseconds(250));
  const auto start = std::chrono::steady_clock::now();
  std::thread other([&] { sampler.sample(); });
  sampler.sample();
  other.join();
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

platform::ProcessReading process(std::uint32_t pid, std::uint64_t cpuTime,
                                 std::optional<std::uint32_t> uid,
                                 platform::ProcessState state = platform::ProcessState::Sleeping) {
  return {pid, "proc" + std::to_string(pid), state, uid, 4096, cpuTime, 2};
}

TEST(ProcessSamplerTest, MeasuresProcessorShareBetweenListings) {
  FakeSystemReader reader;
  reader.unitsPerSecond = 1'000'000;
  reader.accounts = {{0, "root", "/bin/bash"},   {1, "daemon", "/usr/sbin/nologin"},
                     {2, "ghost", "/bin/false"}, {3, "old", "/usr/lib/uucp/uucico"},
                     {70000, "big", "/bin/sh"},  {4, "root", "/bin/sh"}};
  reader.processReadings = {
      {process(10, 1000, 0), process(11, 0, 2), process(12, 0, 70000),
       process(13, 0, std::nullopt)},
      {process(10, 1000 + 200000, 0), process(11, 0, std::nullopt), process(14, 50, 1)}};
  monitor::ProcessSampler sampler(reader, 999);
  const auto first = sampler.list();
  ASSERT_EQ(first.size(), 4U);
  for (const auto& p : first) {
    EXPECT_FALSE(p.cpuPercent.has_value()) << "the first listing has measured nothing yet";
  }
  EXPECT_EQ(first[0].user, "root");
  EXPECT_EQ(first[1].user, "") << "a /false shell is left out";
  EXPECT_EQ(first[2].user, "") << "user ids above 65535 are left out";
  EXPECT_EQ(first[3].user, "");
  EXPECT_EQ(first[0].status, "Sleeping");
  EXPECT_EQ(first[0].threads, 2U);

  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const auto second = sampler.list();
  ASSERT_EQ(second.size(), 3U) << "ended processes are gone";
  ASSERT_TRUE(second[0].cpuPercent.has_value());
  EXPECT_GT(*second[0].cpuPercent, 0.0F);
  EXPECT_LE(*second[0].cpuPercent, 200.0F);
  EXPECT_EQ(second[1].cpuPercent, 0.0F) << "an idle process seen before measures 0";
  EXPECT_EQ(second[1].user, "") << "the first user id seen is kept";
  EXPECT_EQ(second[2].user, "daemon");
  EXPECT_FALSE(second[2].cpuPercent.has_value()) << "a new process has no interval yet";
}

// A one-thread busy loop, its /proc stat read twice 5.016 s apart (499 ticks of 100 a
// second). Its share is over its own two readings, as top shows it, however long the walks of
// the table took; where the ticks' rounding puts it past its one thread, it reads 100.
TEST(ProcessSamplerTest, AShareIsOverTheProcesssOwnIntervalAndAtMostAThread) {
  const std::string status = fixture("spin_loop/status");
  struct Case {
    double firstReadAt, secondReadAt;
    float percent;
  } cases[] = {{1000.0, 1005.016, 99.48F}, {1000.0, 1004.92, 100.0F}};
  for (const Case& c : cases) {
    auto first = platform::parse_process_stat(fixture("spin_loop/stat_1"), status);
    auto second = platform::parse_process_stat(fixture("spin_loop/stat_2"), status);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(second->threads, 1U);
    first->readAtSeconds = c.firstReadAt;
    second->readAtSeconds = c.secondReadAt;
    FakeSystemReader reader;
    reader.unitsPerSecond = 100;
    reader.processReadings = {{*first}, {*second}};
    monitor::ProcessSampler sampler(reader, 999);
    sampler.list();
    const auto listed = sampler.list();  // at once: the listings' interval is no measure
    ASSERT_EQ(listed.size(), 1U);
    ASSERT_TRUE(listed[0].cpuPercent.has_value());
    EXPECT_NEAR(*listed[0].cpuPercent, c.percent, 0.01F) << c.secondReadAt;
  }
}

TEST(ProcessSamplerTest, StatusTexts) {
  using platform::ProcessState;
  EXPECT_EQ(monitor::process_status_text(ProcessState::Idle), "Idle");
  EXPECT_EQ(monitor::process_status_text(ProcessState::Running), "Running");
  EXPECT_EQ(monitor::process_status_text(ProcessState::Stopped), "Stopped");
  EXPECT_EQ(monitor::process_status_text(ProcessState::Zombie), "Zombie");
  EXPECT_EQ(monitor::process_status_text(ProcessState::Other), "Unknown");
}

TEST(ProcessSamplerTest, RefusesPidsThatWouldReachGroupsOrItself) {
  FakeSystemReader reader;
  reader.processReadings = {{process(0, 0, 0), process(42, 0, 0), process(999, 0, 0)}};
  monitor::ProcessSampler sampler(reader, 999);
  EXPECT_FALSE(sampler.terminate(0, false));
  EXPECT_FALSE(sampler.terminate(999, true)) << "never our own process";
  EXPECT_FALSE(sampler.terminate(0x80000000U, false)) << "would be a negative process id";
  EXPECT_FALSE(sampler.terminate(UINT32_MAX, true)) << "would be -1: every process";
  EXPECT_TRUE(reader.signalsSent.empty());
  EXPECT_FALSE(sampler.terminate(43, false)) << "unknown process";
  EXPECT_TRUE(sampler.terminate(42, false));
  EXPECT_TRUE(sampler.terminate(42, true));
  EXPECT_EQ(reader.signalsSent,
            (std::vector<std::pair<std::uint32_t, int>>{{42, SIGTERM}, {42, SIGKILL}}));
  reader.deliverSignals = false;
  EXPECT_FALSE(sampler.terminate(42, false));
}

TEST(ProcessSamplerTest, EndsARealChildProcess) {
  const pid_t child = fork();
  if (child == 0) {
    pause();
    _exit(0);
  }
  ASSERT_GT(child, 0);
  EXPECT_TRUE(monitor::terminate_process(static_cast<std::uint32_t>(child), false));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_FALSE(monitor::terminate_process(static_cast<std::uint32_t>(child), true)) << "gone";
  EXPECT_FALSE(monitor::terminate_process(static_cast<std::uint32_t>(getpid()), true));
}

}  // namespace
}  // namespace zt::system_info
