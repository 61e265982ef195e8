#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/system_reader.h"

namespace zt::platform {

// Reads /proc, /sys and /etc below `root` ("/" for this machine; a fixture tree in tests).
class LinuxSystemReader final : public SystemReader {
 public:
  explicit LinuxSystemReader(std::filesystem::path root = "/");

  std::vector<ProcessorTicks> processors() const override;
  std::optional<MemoryReading> memory() const override;
  std::vector<InterfaceCounters> interfaces() const override;
  HostTexts host_texts() const override;
  std::optional<std::uint64_t> uptime_seconds() const override;
  std::vector<ProcessReading> processes() const override;
  std::optional<ProcessReading> process(std::uint32_t pid) const override;
  std::uint64_t cpu_time_units_per_second() const override;
  std::vector<UserAccount> user_accounts() const override;
  std::optional<DiskSpace> disk_space(const std::string& path) const override;
  bool send_signal(std::uint32_t pid, int signal) const override;

 private:
  std::filesystem::path proc(std::string_view relative) const;
  std::filesystem::path root_;
};

// The parsers behind the reader, on the text of one file each.
std::vector<ProcessorTicks> parse_proc_stat_processors(std::string_view statText,
                                                       std::string_view cpuinfoText);
std::optional<MemoryReading> parse_meminfo(std::string_view text);
std::vector<InterfaceCounters> parse_net_dev(std::string_view text);
// A process's stat line with its status text; the resident memory is status's VmRSS (0 when
// it has none).
std::optional<ProcessReading> parse_process_stat(std::string_view statText,
                                                 std::string_view statusText);
// The resident memory ps and top show: VmRSS of /proc/<pid>/status, in bytes.
std::optional<std::uint64_t> vm_rss_bytes(std::string_view statusText);
// The same figure from /proc/<pid>/statm (its second field, in pages), for a status without it.
std::optional<std::uint64_t> statm_resident_bytes(std::string_view statmText,
                                                  std::uint64_t pageSize);
// TASK_COMM_LEN less its terminating zero.
inline constexpr std::size_t kKernelProcessNameLength = 15;

// The kernel keeps 15 bytes of a process's name: a name of that length is taken whole from the
// program the command line starts with ("/usr/bin/dbus-run-session" for "dbus-run-sessio")
// when its file name begins with the short one; otherwise the short name stays.
std::string full_process_name(std::string_view shortName, std::string_view commandLine);
std::vector<UserAccount> parse_passwd(std::string_view text);
// One field of os-release ("NAME", "VERSION_ID"), its quotes taken off; none when absent or empty.
std::optional<std::string> os_release_value(std::string_view text, std::string_view key);
// The figures of a statvfs answer (fragment size, blocks, free blocks, blocks available to
// unprivileged users).
DiskSpace disk_space_of(std::uint64_t fragmentSize, std::uint64_t blocks, std::uint64_t freeBlocks,
                        std::uint64_t availableBlocks);

}  // namespace zt::platform
