#pragma once

// The output of the encryptor is written to a hidden temporary file beside the target and
// moved onto it by a rename only when everything succeeded.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "coded_text/coded_failure.h"
#include "helpers/result.h"
#include "helpers/unique_fd.h"

namespace zt::tools {

class TemporaryOutput {
 public:
  TemporaryOutput(std::string path, std::string target, helpers::UniqueFd fd)
      : path_(std::move(path)), target_(std::move(target)), fd_(std::move(fd)) {}
  TemporaryOutput(TemporaryOutput&& other) noexcept
      : path_(std::move(other.path_)),
        target_(std::move(other.target_)),
        fd_(std::move(other.fd_)),
        written_(other.written_),
        handedOver_(other.handedOver_),
        settled_(std::exchange(other.settled_, true)) {}
  TemporaryOutput& operator=(TemporaryOutput&&) = delete;
  TemporaryOutput(const TemporaryOutput&) = delete;
  ~TemporaryOutput() { discard(); }

  const std::string& path() const { return path_; }
  int fd() const { return fd_.get(); }

  // Appends everything (false with errno set on failure). Each completed stretch of a few
  // MiB is handed to storage at once, so the flush before the rename has little left to do.
  bool write(const unsigned char* data, std::size_t size);

  // Flushes the file to storage, closes it and renames it onto the target, then flushes the
  // folder. A failed flush or rename gives "cannotWrite" and removes the temporary file.
  std::optional<coded_text::CodedFailure> commit();
  // Closes and removes the file unless it was committed; errors are ignored.
  void discard();

 private:
  std::string path_;
  std::string target_;
  helpers::UniqueFd fd_;
  std::uint64_t written_ = 0;
  std::uint64_t handedOver_ = 0;  // bytes whose writing to storage has been started
  bool settled_ = false;
};

// Creates ".<name>.<12 hex digits>.zelmor-partial" beside `target`, exclusively, with the
// permission bits given (before the file-creation mask).
helpers::Result<TemporaryOutput, coded_text::CodedFailure> create_temporary_output(
    const std::string& target, mode_t mode);

// The folder and the file name of a target path; no name for "/" or a path ending in "..".
struct TargetParts {
  std::string folder;
  std::string name;
};
std::optional<TargetParts> split_target(const std::string& target);

}  // namespace zt::tools
