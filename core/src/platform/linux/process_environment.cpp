#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <vector>

#include "platform/environment.h"

namespace zt::platform {
namespace {

class ProcessEnvironment final : public Environment {
 public:
  std::optional<std::string> variable(std::string_view name) const override {
    return environment_value(std::string(name).c_str());
  }

  std::optional<std::string> user_database_home() const override {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 512);
    passwd record{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &record, buffer.data(), buffer.size(), &found) == ERANGE) {
      buffer.resize(buffer.size() * 2);
    }
    if (found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] == '\0') {
      return std::nullopt;
    }
    return std::string(found->pw_dir);
  }

  // The local database file: asking every source of the system's user database walks
  // remote and dynamic ones too, which costs far more than the deletion check may spend.
  std::vector<std::string> user_database_homes() const override {
    constexpr std::size_t kHomeField = 5;  // name:password:uid:gid:comment:home:shell
    std::vector<std::string> homes;
    std::ifstream file("/etc/passwd");
    for (std::string line; std::getline(file, line);) {
      std::size_t start = 0;
      for (std::size_t field = 0; field < kHomeField && start != std::string::npos; ++field) {
        start = line.find(':', start);
        if (start != std::string::npos) ++start;
      }
      if (start == std::string::npos) continue;
      auto home = line.substr(start, line.find(':', start) - start);
      if (!home.empty()) homes.push_back(std::move(home));
    }
    return homes;
  }
};

const ProcessEnvironment kProcessEnvironment;
std::atomic<const Environment*> gCurrentEnvironment{&kProcessEnvironment};

}  // namespace

const Environment& environment() { return *gCurrentEnvironment.load(); }

ScopedEnvironment::ScopedEnvironment(const Environment& replacement)
    : previous_(gCurrentEnvironment.exchange(&replacement)) {}

ScopedEnvironment::~ScopedEnvironment() { gCurrentEnvironment.store(previous_); }

}  // namespace zt::platform
