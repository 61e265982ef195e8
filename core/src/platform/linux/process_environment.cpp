#include <pwd.h>
#include <unistd.h>

#include <atomic>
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
};

const ProcessEnvironment kProcessEnvironment;
std::atomic<const Environment*> gCurrent{&kProcessEnvironment};

}  // namespace

const Environment& environment() { return *gCurrent.load(); }

ScopedEnvironment::ScopedEnvironment(const Environment& replacement)
    : previous_(gCurrent.exchange(&replacement)) {}

ScopedEnvironment::~ScopedEnvironment() { gCurrent.store(previous_); }

}  // namespace zt::platform
