#include "deletion/account_homes.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/environment.h"

namespace zt::deletion {
namespace {

constexpr std::array<std::string_view, 2> kHomeHolders{"/home", "/Users"};

// Resolving every account's home costs a few system calls each, and a scan asks the deletion
// check for thousands of folders: the resolved forms of one list are kept for a second.
constexpr std::chrono::seconds kResolvedFormsLifetime{1};

struct ResolvedHomes {
  std::vector<std::string> written;
  std::vector<PathComponents> forms;
  std::chrono::steady_clock::time_point resolvedAt;
};

std::vector<PathComponents> resolve(const std::vector<std::string>& written) {
  std::vector<PathComponents> forms;
  for (const auto& home : written) {
    forms.push_back(split_components(home));
    std::unique_ptr<char, decltype(&std::free)> real(realpath(home.c_str(), nullptr), &std::free);
    if (real && split_components(real.get()) != forms.back()) {
      forms.push_back(split_components(real.get()));
    }
  }
  return forms;
}

}  // namespace

std::vector<PathComponents> account_home_forms() {
  std::vector<std::string> written(kHomeHolders.begin(), kHomeHolders.end());
  for (auto& home : platform::environment().user_database_homes()) {
    if (home.starts_with('/')) written.push_back(std::move(home));
  }
  static std::mutex lock;
  static ResolvedHomes kept;
  const auto now = std::chrono::steady_clock::now();
  const std::lock_guard guard(lock);
  if (kept.written != written || now - kept.resolvedAt >= kResolvedFormsLifetime) {
    kept = ResolvedHomes{written, resolve(written), now};
  }
  return kept.forms;
}

}  // namespace zt::deletion
