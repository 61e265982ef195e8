#pragma once

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "helpers/unique_fd.h"

namespace zt::command {

// Reads a descriptor until end of file, retrying interrupted reads.
std::string read_all(int fd);

// Drains one pipe on its own thread so a program that fills one stream never blocks while
// the other is read. A reader that is never joined is left to reach end of file on its own.
class PipeReader {
 public:
  explicit PipeReader(helpers::UniqueFd pipe);
  ~PipeReader();
  PipeReader(const PipeReader&) = delete;
  PipeReader& operator=(const PipeReader&) = delete;

  // Waits for end of file and returns what was read (empty when the read failed).
  std::string join();
  // The same when the end of file comes before `deadline`; absent otherwise (the reader then
  // goes on by itself).
  std::optional<std::string> join_until(std::chrono::steady_clock::time_point deadline);

 private:
  std::thread thread_;
  std::future<std::string> result_;
};

}  // namespace zt::command
