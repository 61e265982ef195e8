#include "command/pipe_reader.h"

#include <unistd.h>

#include <cerrno>
#include <memory>

namespace zt::command {

std::string read_all(int fd) {
  std::string bytes;
  char buffer[65536];
  while (true) {
    const auto n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      bytes.append(buffer, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return bytes;
    }
  }
}

PipeReader::PipeReader(helpers::UniqueFd pipe) {
  std::packaged_task<std::string()> task(
      [fd = std::make_shared<helpers::UniqueFd>(std::move(pipe))] { return read_all(fd->get()); });
  result_ = task.get_future();
  thread_ = std::thread(std::move(task));
}

PipeReader::~PipeReader() {
  if (thread_.joinable()) thread_.detach();
}

std::string PipeReader::join() {
  thread_.join();
  try {
    return result_.get();
  } catch (...) {
    return {};
  }
}

std::optional<std::string> PipeReader::join_until(std::chrono::steady_clock::time_point deadline) {
  if (result_.wait_until(deadline) != std::future_status::ready) return std::nullopt;
  return join();
}

}  // namespace zt::command
