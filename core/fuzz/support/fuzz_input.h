#pragma once

// What every fuzz target shares: the input as text, a selector byte that picks one of several
// parsers of a family, the input cut into the several texts a parser reads together, and a
// private folder to lay inputs out as files for the parsers that read a tree.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zt::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : text_(reinterpret_cast<const char*>(data), size) {}

  // The whole input.
  std::string_view text() const { return text_; }

  // The first byte modulo `count` (0 for an empty input); the rest of the input stays.
  std::size_t take_choice(std::size_t count) {
    if (text_.empty() || count == 0) return 0;
    const auto choice = static_cast<unsigned char>(text_.front()) % count;
    text_.remove_prefix(1);
    return choice;
  }

  // The input cut at every occurrence of `separator`, at most `count` parts (the last holds
  // the rest).
  std::vector<std::string_view> parts(std::size_t count,
                                      std::string_view separator = kPartSeparator) const {
    std::vector<std::string_view> out;
    std::string_view rest = text_;
    while (out.size() + 1 < count) {
      const std::size_t at = rest.find(separator);
      if (at == std::string_view::npos) break;
      out.push_back(rest.substr(0, at));
      rest.remove_prefix(at + separator.size());
    }
    out.push_back(rest);
    return out;
  }

  // The line seed files use between the texts of one input.
  static constexpr std::string_view kPartSeparator = "\n=====\n";

 private:
  std::string_view text_;
};

// A folder of this process's own under the temporary folder, emptied for each input and
// removed at exit.
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* base = std::getenv("TMPDIR");
    root_ = std::filesystem::path(base && *base ? base : "/tmp") /
            ("zt-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }

  // Empties the folder.
  void clear() const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(root_, ignored)) {
      std::filesystem::remove_all(entry.path(), ignored);
    }
  }

  // Writes `content` at `relative` below the folder, making the folders on the way.
  std::filesystem::path write(const std::filesystem::path& relative,
                              std::string_view content) const {
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return path;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace zt::fuzz
