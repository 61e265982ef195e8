#include "platform/linux/linux_system_reader.h"

#include <pwd.h>
#include <signal.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>

#include "helpers/dir_entries.h"
#include "system_info/tool_text.h"

namespace zt::platform {
namespace {

std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<std::string> read_trimmed(const std::filesystem::path& path) {
  auto text = read_file(path);
  if (!text) return std::nullopt;
  auto trimmed = std::string(system_info::trim(*text));
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

std::uint64_t field_or_zero(const std::vector<std::string_view>& fields, std::size_t index) {
  if (index >= fields.size()) return 0;
  return system_info::parse_u64(fields[index]).value_or(0);
}

ProcessState state_from_letter(char letter) {
  switch (letter) {
    case 'R':
      return ProcessState::Running;
    case 'S':
      return ProcessState::Sleeping;
    case 'T':
    case 't':
      return ProcessState::Stopped;
    case 'Z':
      return ProcessState::Zombie;
    case 'I':
      return ProcessState::Idle;
    default:
      return ProcessState::Other;  // uninterruptible, dead, paging
  }
}

}  // namespace

std::vector<ProcessorTicks> parse_proc_stat_processors(std::string_view statText,
                                                       std::string_view cpuinfoText) {
  std::vector<std::string> brands;
  for (const auto& line : system_info::output_lines(cpuinfoText)) {
    auto kv = system_info::key_value(line);
    if (kv && kv->first == "model name") brands.emplace_back(kv->second);
  }
  std::vector<ProcessorTicks> processors;
  for (const auto& line : system_info::output_lines(statText)) {
    auto fields = system_info::split_whitespace(line);
    // "cpu" alone is the sum over all processors; "cpuN" is one processor.
    if (fields.empty() || !fields[0].starts_with("cpu") || fields[0] == "cpu") continue;
    ProcessorTicks ticks;
    // user nice system idle iowait irq softirq steal
    ticks.busy = field_or_zero(fields, 1) + field_or_zero(fields, 2) + field_or_zero(fields, 3) +
                 field_or_zero(fields, 6) + field_or_zero(fields, 7) + field_or_zero(fields, 8);
    ticks.idle = field_or_zero(fields, 4) + field_or_zero(fields, 5);
    const auto index = processors.size();
    ticks.brand = index < brands.size() ? brands[index] : (brands.empty() ? "" : brands.front());
    processors.push_back(std::move(ticks));
  }
  return processors;
}

std::optional<MemoryReading> parse_meminfo(std::string_view text) {
  std::optional<std::uint64_t> total, available, freeKb, swapTotal, swapFree;
  for (const auto& line : system_info::output_lines(text)) {
    auto kv = system_info::key_value(line);
    if (!kv) continue;
    const auto words = system_info::split_whitespace(kv->second);
    if (words.empty()) continue;
    const auto kib = system_info::parse_u64(words[0]);
    if (kv->first == "MemTotal")
      total = kib;
    else if (kv->first == "MemAvailable")
      available = kib;
    else if (kv->first == "MemFree")
      freeKb = kib;
    else if (kv->first == "SwapTotal")
      swapTotal = kib;
    else if (kv->first == "SwapFree")
      swapFree = kib;
  }
  if (!total) return std::nullopt;
  MemoryReading reading;
  reading.totalBytes = *total * 1024;
  const auto avail = available.value_or(freeKb.value_or(0));
  reading.usedBytes = (*total > avail ? *total - avail : 0) * 1024;
  reading.freeBytes = freeKb.value_or(0) * 1024;
  reading.swapTotalBytes = swapTotal.value_or(0) * 1024;
  reading.swapFreeBytes = swapFree.value_or(0) * 1024;
  return reading;
}

std::vector<InterfaceCounters> parse_net_dev(std::string_view text) {
  std::vector<InterfaceCounters> interfaces;
  for (const auto& line : system_info::output_lines(text)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;  // the two heading lines
    const auto name = system_info::trim(std::string_view(line).substr(0, colon));
    const auto fields = system_info::split_whitespace(std::string_view(line).substr(colon + 1));
    if (name.empty() || fields.size() < 9) continue;
    interfaces.push_back({std::string(name), field_or_zero(fields, 8), field_or_zero(fields, 0)});
  }
  return interfaces;
}

std::optional<ProcessReading> parse_process_stat(std::string_view statText,
                                                 std::string_view statusText) {
  const auto open = statText.find('(');
  const auto close = statText.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
    return std::nullopt;
  }
  const auto pid = system_info::parse_u32(system_info::trim(statText.substr(0, open)));
  const auto fields = system_info::split_whitespace(statText.substr(close + 1));
  if (!pid || fields.size() < 22 || fields[0].empty()) return std::nullopt;
  ProcessReading reading;
  reading.pid = *pid;
  reading.name = std::string(statText.substr(open + 1, close - open - 1));
  reading.state = state_from_letter(fields[0][0]);
  reading.cpuTime = field_or_zero(fields, 11) + field_or_zero(fields, 12);  // utime + stime
  const auto threads = field_or_zero(fields, 17);
  if (threads > 0 && threads <= UINT32_MAX) reading.threads = static_cast<std::uint32_t>(threads);
  // The resident figure ps and top show; the one in stat lags behind it.
  reading.residentBytes = vm_rss_bytes(statusText).value_or(0);
  for (const auto& line : system_info::output_lines(statusText)) {
    auto kv = system_info::key_value(line);
    if (!kv || kv->first != "Uid") continue;
    const auto ids = system_info::split_whitespace(kv->second);
    if (!ids.empty()) reading.uid = system_info::parse_u32(ids[0]);
    break;
  }
  return reading;
}

std::optional<std::uint64_t> vm_rss_bytes(std::string_view statusText) {
  for (const auto& line : system_info::output_lines(statusText)) {
    auto kv = system_info::key_value(line);
    if (!kv || kv->first != "VmRSS") continue;
    const auto words = system_info::split_whitespace(kv->second);
    if (words.size() != 2 || words[1] != "kB") return std::nullopt;
    const auto kib = system_info::parse_u64(words[0]);
    if (!kib) return std::nullopt;
    return *kib * 1024;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> statm_resident_bytes(std::string_view statmText,
                                                  std::uint64_t pageSize) {
  const auto fields = system_info::split_whitespace(statmText);
  if (fields.size() < 2) return std::nullopt;
  const auto pages = system_info::parse_u64(fields[1]);
  if (!pages) return std::nullopt;
  return *pages * pageSize;
}

std::string full_process_name(std::string_view shortName, std::string_view commandLine) {
  if (shortName.size() != kKernelProcessNameLength) return std::string(shortName);
  const auto programEnd = commandLine.find('\0');
  std::string_view program = commandLine.substr(0, programEnd);
  program = program.substr(program.rfind('/') + 1);
  if (program.size() <= shortName.size() || !program.starts_with(shortName)) {
    return std::string(shortName);
  }
  // A process that rewrote its command line into one text ("name: worker 3") has no separate
  // arguments: its name ends at the first blank past the short name.
  const bool oneText = programEnd == std::string_view::npos || programEnd + 1 == commandLine.size();
  if (oneText) program = program.substr(0, program.find(' ', shortName.size()));
  return std::string(program);
}

std::vector<UserAccount> parse_passwd(std::string_view text) {
  std::vector<UserAccount> accounts;
  for (const auto& line : system_info::output_lines(text)) {
    const auto fields = system_info::split_all(line, ':');
    if (fields.size() < 7) continue;
    const auto uid = system_info::parse_u32(fields[2]);
    if (!uid) continue;
    accounts.push_back({*uid, std::string(fields[0]), std::string(fields[6])});
  }
  return accounts;
}

std::optional<std::string> os_release_value(std::string_view text, std::string_view key) {
  for (const auto& line : system_info::output_lines(text)) {
    std::string_view view = system_info::trim(line);
    if (!view.starts_with(key) || view.substr(key.size(), 1) != "=") continue;
    view = view.substr(key.size() + 1);
    std::string value;
    if (!view.empty() && (view.front() == '"' || view.front() == '\'')) {
      // A quoted value as a shell reads it: a backslash in double quotes escapes the next
      // character; single quotes hold everything as it stands.
      const char quote = view.front();
      for (std::size_t i = 1; i < view.size() && view[i] != quote; ++i) {
        if (quote == '"' && view[i] == '\\' && i + 1 < view.size()) ++i;
        value += view[i];
      }
    } else {
      value = std::string(view);
    }
    if (!value.empty()) return value;
    return std::nullopt;
  }
  return std::nullopt;
}

LinuxSystemReader::LinuxSystemReader(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path LinuxSystemReader::proc(std::string_view relative) const {
  return root_ / "proc" / relative;
}

std::vector<ProcessorTicks> LinuxSystemReader::processors() const {
  return parse_proc_stat_processors(read_file(proc("stat")).value_or(""),
                                    read_file(proc("cpuinfo")).value_or(""));
}

std::optional<MemoryReading> LinuxSystemReader::memory() const {
  auto text = read_file(proc("meminfo"));
  return text ? parse_meminfo(*text) : std::nullopt;
}

std::vector<InterfaceCounters> LinuxSystemReader::interfaces() const {
  return parse_net_dev(read_file(proc("net/dev")).value_or(""));
}

HostTexts LinuxSystemReader::host_texts() const {
  HostTexts texts;
  texts.osType = read_trimmed(proc("sys/kernel/ostype"));
  texts.kernelRelease = read_trimmed(proc("sys/kernel/osrelease"));
  texts.hostName = read_trimmed(proc("sys/kernel/hostname"));
  for (const char* file : {"etc/os-release", "usr/lib/os-release"}) {
    if (auto text = read_file(root_ / file)) {
      texts.distribution = os_release_value(*text, "NAME");
      texts.osVersion = os_release_value(*text, "VERSION_ID");
      break;
    }
  }
  return texts;
}

std::optional<std::uint64_t> LinuxSystemReader::uptime_seconds() const {
  auto text = read_file(proc("uptime"));
  if (!text) return std::nullopt;
  const auto words = system_info::split_whitespace(*text);
  if (words.empty()) return std::nullopt;
  const auto seconds = system_info::parse_real(words[0]);
  if (!seconds || *seconds < 0) return std::nullopt;
  return static_cast<std::uint64_t>(*seconds);
}

std::optional<ProcessReading> LinuxSystemReader::process(std::uint32_t pid) const {
  const auto dir = proc(std::to_string(pid));
  const double readAt =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  auto stat = read_file(dir / "stat");
  if (!stat) return std::nullopt;
  static const auto pageSize = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  const auto status = read_file(dir / "status").value_or("");
  auto reading = parse_process_stat(*stat, status);
  if (reading && !vm_rss_bytes(status)) {
    reading->residentBytes =
        statm_resident_bytes(read_file(dir / "statm").value_or(""), pageSize).value_or(0);
  }
  if (reading && reading->name.size() == kKernelProcessNameLength) {
    reading->name = full_process_name(reading->name, read_file(dir / "cmdline").value_or(""));
  }
  if (reading) reading->readAtSeconds = readAt;
  return reading;
}

std::vector<ProcessReading> LinuxSystemReader::processes() const {
  std::error_code error;
  std::vector<ProcessReading> readings;
  for (const auto& entry : helpers::readable_dir_entries(proc(""), error)) {
    const auto pid = system_info::parse_u32(entry.path().filename().string());
    if (!pid) continue;
    if (auto reading = process(*pid)) readings.push_back(std::move(*reading));
  }
  return readings;
}

std::uint64_t LinuxSystemReader::cpu_time_units_per_second() const {
  const long ticks = sysconf(_SC_CLK_TCK);
  return ticks > 0 ? static_cast<std::uint64_t>(ticks) : 100;
}

std::vector<UserAccount> LinuxSystemReader::user_accounts() const {
  if (root_ != "/") return parse_passwd(read_file(root_ / "etc/passwd").value_or(""));
  // The user database may hold more than /etc/passwd; its iteration is not reentrant.
  static std::mutex databaseLock;
  const std::lock_guard guard(databaseLock);
  std::vector<UserAccount> accounts;
  setpwent();
  while (const passwd* entry = getpwent()) {
    accounts.push_back({static_cast<std::uint32_t>(entry->pw_uid),
                        entry->pw_name ? entry->pw_name : "",
                        entry->pw_shell ? entry->pw_shell : ""});
  }
  endpwent();
  return accounts;
}

std::optional<DiskSpace> LinuxSystemReader::disk_space(const std::string& path) const {
  struct statvfs info {};
  if (::statvfs(path.c_str(), &info) != 0) return std::nullopt;
  return disk_space_of(info.f_frsize, info.f_blocks, info.f_bfree, info.f_bavail);
}

DiskSpace disk_space_of(std::uint64_t fragmentSize, std::uint64_t blocks, std::uint64_t freeBlocks,
                        std::uint64_t availableBlocks) {
  const std::uint64_t used = blocks > freeBlocks ? blocks - freeBlocks : 0;
  return DiskSpace{blocks * fragmentSize, used * fragmentSize, availableBlocks * fragmentSize};
}

bool LinuxSystemReader::send_signal(std::uint32_t pid, int signal) const {
  return ::kill(static_cast<pid_t>(pid), signal) == 0;
}

}  // namespace zt::platform
