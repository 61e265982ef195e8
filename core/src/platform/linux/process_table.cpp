#include "platform/process_table.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "helpers/path_text.h"

namespace zt::platform {
namespace {

bool is_process_folder(const std::string& name) {
  return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

std::vector<std::string> command_line_of(const std::filesystem::path& folder) {
  std::ifstream file(folder / "cmdline", std::ios::binary);
  if (!file) {
    return {};
  }
  const std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < raw.size()) {
    auto end = raw.find('\0', start);
    if (end == std::string::npos) end = raw.size();
    words.push_back(helpers::lossy_utf8(std::string_view(raw).substr(start, end - start)));
    start = end + 1;
  }
  return words;
}

}  // namespace

std::vector<std::vector<std::string>> running_process_command_lines() {
  std::vector<std::vector<std::string>> lines;
  std::error_code error;
  for (std::filesystem::directory_iterator it("/proc", error), end; !error && it != end;
       it.increment(error)) {
    if (is_process_folder(it->path().filename().string())) {
      lines.push_back(command_line_of(it->path()));
    }
  }
  return lines;
}

std::vector<FileIdentity> open_file_identities() {
  std::vector<FileIdentity> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it("/proc", error), end; !error && it != end;
       it.increment(error)) {
    if (!is_process_folder(it->path().filename().string())) continue;
    std::error_code fdError;
    for (std::filesystem::directory_iterator fd(it->path() / "fd", fdError), last;
         !fdError && fd != last; fd.increment(fdError)) {
      struct stat info {};
      // The descriptor's link leads to the open file itself, even after it was renamed.
      if (::stat(fd->path().c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        files.push_back(
            {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)});
      }
    }
  }
  return files;
}

}  // namespace zt::platform
