#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace zt::helpers {

// The entries of a listing the caller has opened, in the order the system returns them.
// An entry that cannot be read is passed over; the listing goes on with the next one.
// Works with std::filesystem::directory_iterator and anything shaped like it.
template <class Listing>
std::vector<std::filesystem::directory_entry> readable_dir_entries(Listing listing) {
  std::vector<std::filesystem::directory_entry> entries;
  const Listing end{};
  std::error_code error;
  while (listing != end) {
    entries.push_back(*listing);
    listing.increment(error);
    error.clear();
  }
  return entries;
}

// Opens `dir` and lists it as above; nothing is listed (and `error` is set) when the folder
// cannot be opened.
std::vector<std::filesystem::directory_entry> readable_dir_entries(const std::filesystem::path& dir,
                                                                   std::error_code& error);

// Whether the path names a folder (a link to one counts); false when it cannot be told.
bool is_folder(const std::filesystem::path& path);

// The names in the folder open at `folderFd`, as bytes and without "." and "..", read in full
// before the caller changes anything in it; none when it cannot be listed.
std::vector<std::string> entry_names_at(int folderFd);

}  // namespace zt::helpers
