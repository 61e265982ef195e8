// The installed-applications scan of the platform this build runs on.

#include "apps/installed_apps.h"
#include "apps/installed_apps_cache.h"
#include "apps/linux_installed_apps.h"
#include "cleaner/scan_context.h"
#include "engines/apps_engine.h"

namespace zt::apps {
namespace {

bool on_linux() { return cleaner::this_platform() == cleaner::HostPlatform::Linux; }

}  // namespace

std::vector<bridge::InstalledAppData> scan_installed_applications() {
  return on_linux() ? scan_linux_applications() : scan_application_folders();
}

std::vector<InstalledAppIdentity> enumerate_installed_identities() {
  return on_linux() ? enumerate_linux_app_identities() : enumerate_app_bundle_ids();
}

}  // namespace zt::apps
