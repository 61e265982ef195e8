#pragma once

#include <optional>
#include <string>

namespace zt::bridge {

// The folder the user interface chose for the application's data; absent until
// set_app_data_dir accepts one.
std::optional<std::string> stored_data_folder();
void store_data_folder(std::string path);

// Where the data lives by default: $XDG_DATA_HOME/zelmor_tarvo, else
// $HOME/.local/share/zelmor_tarvo, else "" (the platform reports no such folder).
std::string default_data_folder();

// A data folder is accepted with 1 to 4096 UTF-8 bytes beginning with "/".
bool is_acceptable_data_folder(const std::string& path);

}  // namespace zt::bridge
