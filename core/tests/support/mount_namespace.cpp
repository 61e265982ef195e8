#include "support/mount_namespace.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <string_view>

namespace zt::testing {
namespace {

bool write_file(const char* path, std::string_view text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

// Enters new user and mount namespaces, keeping the same user and group ids inside, and
// mounts the tmpfs folders. The error text when that is not permitted here.
std::string enter_namespace(const std::vector<std::filesystem::path>& mountPoints) {
  const auto uid = std::to_string(::getuid());
  const auto gid = std::to_string(::getgid());
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
    return std::string("unshare: ") + std::strerror(errno);
  }
  if (!write_file("/proc/self/uid_map", uid + " " + uid + " 1\n") ||
      (!write_file("/proc/self/setgroups", "deny") && errno != ENOENT) ||
      !write_file("/proc/self/gid_map", gid + " " + gid + " 1\n")) {
    return std::string("id maps: ") + std::strerror(errno);
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return std::string("private mounts: ") + std::strerror(errno);
  }
  for (const auto& point : mountPoints) {
    if (::mount("tmpfs", point.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") != 0) {
      return "tmpfs on " + point.string() + ": " + std::strerror(errno);
    }
  }
  return {};
}

std::string read_all(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  return text;
}

}  // namespace

NamespaceRun run_with_tmpfs_mounts(const std::vector<std::filesystem::path>& mountPoints,
                                   const std::function<std::string()>& body) {
  int channel[2];
  if (::pipe2(channel, O_CLOEXEC) != 0) return {std::nullopt, "no pipe"};
  const pid_t child = ::fork();
  if (child < 0) return {std::nullopt, "no child process"};
  if (child == 0) {
    ::close(channel[0]);
    const auto whyNot = enter_namespace(mountPoints);
    // The first byte says whether the body ran: 'R' and its report, or 'N' and why not.
    std::string message = "N" + whyNot;
    if (whyNot.empty()) {
      // Nothing may leave the child but its report: an exception would go on to run the rest
      // of the test program in here.
      try {
        message = "R" + body();
      } catch (const std::exception& error) {
        message = std::string("Rthe body failed: ") + error.what();
      } catch (...) {
        message = "Rthe body failed";
      }
    }
    const bool written =
        ::write(channel[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
    ::_exit(written ? 0 : 1);
  }
  ::close(channel[1]);
  const auto message = read_all(channel[0]);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || message.empty()) {
    return {std::nullopt, "the child process failed"};
  }
  if (message.front() == 'N') return {std::nullopt, message.substr(1)};
  return {message.substr(1), {}};
}

}  // namespace zt::testing
