// File classes of the large-file list and the disk map, from the file name's extension.

#include <algorithm>
#include <array>
#include <string_view>

#include "engines/security_engine.h"

namespace zt::files {
namespace {

struct ClassRow {
  FileClass fileClass;
  std::string_view extensions;  // blank-separated
};

constexpr std::array<ClassRow, 8> kClasses = {{
    {FileClass::Documents, "pdf doc xls ppt txt rtf csv key md docx xlsx pptx pages numbers"},
    {FileClass::Images, "jpg png gif svg bmp raw ico jpeg tiff heic heif webp"},
    {FileClass::Video, "mp4 mov avi mkv wmv flv m4v mpg webm mpeg"},
    {FileClass::Audio, "mp3 wav aac ogg wma m4a flac aiff"},
    {FileClass::Code,
     "c h rs py js ts go kt rb jsx tsx cpp php css yml xml sql dart java html scss yaml json "
     "toml swift"},
    {FileClass::Archives, "gz xz 7z zip tar bz2 rar dmg iso pkg"},
    {FileClass::Applications, "app"},
    {FileClass::DataFiles, "db log plist cache sqlite"},
}};

bool listed(std::string_view words, std::string_view word) {
  std::size_t pos = 0;
  while (pos <= words.size()) {
    auto end = words.find(' ', pos);
    if (end == std::string_view::npos) end = words.size();
    if (words.substr(pos, end - pos) == word) return true;
    pos = end + 1;
  }
  return false;
}

// The text after the last dot; none for a name without a dot, a name whose only dot is its
// first character, and "..".
std::string_view extension_of(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || name == "..") return {};
  return name.substr(dot + 1);
}

}  // namespace

FileClass classify_file(std::string_view fileName) {
  const auto extension = extension_of(fileName);
  // Longer than any listed extension: no class, and nothing to lower.
  std::array<char, 8> lowered{};
  if (extension.empty() || extension.size() > lowered.size()) return FileClass::Other;
  std::transform(extension.begin(), extension.end(), lowered.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  });
  const std::string_view word(lowered.data(), extension.size());
  for (const auto& row : kClasses) {
    if (listed(row.extensions, word)) return row.fileClass;
  }
  return FileClass::Other;
}

}  // namespace zt::files
