#include "files/pseudo_file_systems.h"

#include <sys/stat.h>
#include <sys/statfs.h>

#include <array>
#include <fstream>
#include <sstream>

namespace zt::files {
namespace {

constexpr std::array<std::string_view, 21> kPseudoTypes = {
    "proc",        "sysfs",      "devtmpfs",  "devpts", "cgroup",     "cgroup2", "debugfs",
    "tracefs",     "securityfs", "pstore",    "bpf",    "configfs",   "fusectl", "efivarfs",
    "binfmt_misc", "mqueue",     "hugetlbfs", "autofs", "rpc_pipefs", "nsfs",    "selinuxfs"};

constexpr std::array<long, 19> kPseudoMagics = {
    0x9fa0,                         // proc
    0x62656572,                     // sysfs
    0x1cd1,                         // devpts
    0x27e0eb,                       // cgroup
    0x63677270,                     // cgroup2
    0x64626720,                     // debugfs
    0x74726163,                     // tracefs
    0x73636673,                     // securityfs
    0x6165676c,                     // pstore
    static_cast<long>(0xcafe4a11),  // bpf
    0x62656570,                     // configfs
    0x65735543,                     // fusectl
    static_cast<long>(0xde5e81e4),  // efivarfs
    0x42494e4d,                     // binfmt_misc
    0x19800202,                     // mqueue
    static_cast<long>(0x958458f6),  // hugetlbfs
    0x0187,                         // autofs
    0x6e736673,                     // nsfs
    static_cast<long>(0xf97cff8c),  // selinuxfs
};

// Mount points escape blanks, tabs, new lines and backslashes as \ooo.
std::string unescape_mount_point(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 3 < text.size()) {
      const auto octal = text.substr(i + 1, 3);
      if (octal.size() == 3 && octal.find_first_not_of("01234567") == std::string_view::npos) {
        out.push_back(
            static_cast<char>((octal[0] - '0') * 64 + (octal[1] - '0') * 8 + (octal[2] - '0')));
        i += 3;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::vector<std::string_view> fields_of(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  while (pos < line.size()) {
    const auto start = line.find_first_not_of(' ', pos);
    if (start == std::string_view::npos) break;
    const auto end = line.find(' ', start);
    fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    pos = end == std::string_view::npos ? line.size() : end;
  }
  return fields;
}

}  // namespace

bool is_pseudo_fs_type(std::string_view type) {
  for (const auto pseudo : kPseudoTypes) {
    if (type == pseudo) return true;
  }
  return false;
}

bool is_pseudo_fs_magic(long magic) {
  for (const long pseudo : kPseudoMagics) {
    if (static_cast<std::uint32_t>(magic) == static_cast<std::uint32_t>(pseudo)) return true;
  }
  return false;
}

// mountinfo: id parent major:minor root mount-point options [optional...] - type source opts
std::vector<std::string> pseudo_mount_points(std::string_view mountinfo) {
  std::vector<std::string> points;
  std::size_t pos = 0;
  while (pos < mountinfo.size()) {
    auto end = mountinfo.find('\n', pos);
    if (end == std::string_view::npos) end = mountinfo.size();
    const auto fields = fields_of(mountinfo.substr(pos, end - pos));
    pos = end + 1;
    if (fields.size() < 7) continue;
    for (std::size_t i = 6; i + 1 < fields.size(); ++i) {
      if (fields[i] == "-") {
        if (is_pseudo_fs_type(fields[i + 1])) points.push_back(unescape_mount_point(fields[4]));
        break;
      }
    }
  }
  return points;
}

PseudoFileSystems::PseudoFileSystems() {
  std::ifstream in("/proc/self/mountinfo");
  std::stringstream text;
  text << in.rdbuf();
  *this = PseudoFileSystems(pseudo_mount_points(text.str()));
}

PseudoFileSystems::PseudoFileSystems(const std::vector<std::string>& mountPoints) {
  for (const auto& point : mountPoints) {
    struct stat status {};
    if (::stat(point.c_str(), &status) == 0) devices_.insert(status.st_dev);
  }
}

bool PseudoFileSystems::contains(int dirFd, dev_t device) const {
  if (devices_.contains(device)) return true;
  struct statfs info {};
  return ::fstatfs(dirFd, &info) == 0 && is_pseudo_fs_magic(static_cast<long>(info.f_type));
}

}  // namespace zt::files
