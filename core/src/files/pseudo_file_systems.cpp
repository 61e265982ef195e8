#include "files/pseudo_file_systems.h"

#include <sys/stat.h>
#include <sys/statfs.h>

#include <array>

#include "platform/mount_table.h"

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

std::vector<std::string> pseudo_points_of(std::vector<platform::MountEntry> entries) {
  std::vector<std::string> points;
  for (auto& entry : entries) {
    if (is_pseudo_fs_type(entry.type)) points.push_back(std::move(entry.mountPoint));
  }
  return points;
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

std::vector<std::string> pseudo_mount_points(std::string_view mountinfo) {
  return pseudo_points_of(platform::parse_mount_info(mountinfo));
}

PseudoFileSystems::PseudoFileSystems()
    : PseudoFileSystems(pseudo_points_of(platform::read_mount_info())) {}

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
