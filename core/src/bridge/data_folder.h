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

}  // namespace zt::bridge
