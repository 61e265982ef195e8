#include "features/cleaner/models/junk_categories.h"

#include <algorithm>

namespace zt::app::cleaner {

namespace {

constexpr std::array<const char*, 24> kIdentifiers{
    "systemCache",
    "userCache",
    "browserData",
    "logs",
    "systemLogs",
    "downloads",
    "devTools",
    "cloudStorage",
    "mail",
    "languageFiles",
    "iosBackups",
    "aiTools",
    "devEnvironments",
    "creativeApps",
    "windowsPrefetch",
    "thumbnailCache",
    "deliveryOptimization",
    "windowsErrorReports",
    "windowsOld",
    "windowsInstallerCache",
    "eventLogsArchived",
    "windowsFontCache",
    "directXShaderCache",
    "windowsUpgradeLogs",
};

int indexOf(ScanCategory category) { return static_cast<int>(category); }

// The first Windows-only category; the core scans those before it on macOS and Linux.
constexpr int kFirstWindowsOnly = static_cast<int>(ScanCategory::windowsPrefetch);

bool isExcludedFromStandard(ScanCategory category) {
  switch (category) {
    case ScanCategory::cloudStorage:
    case ScanCategory::mail:
    case ScanCategory::systemLogs:
    case ScanCategory::languageFiles:
    case ScanCategory::iosBackups:
    case ScanCategory::aiTools:
    case ScanCategory::devEnvironments:
      return true;
    default:
      return false;
  }
}

}  // namespace

HostPlatform currentHostPlatform() {
#if defined(Q_OS_MACOS)
  return HostPlatform::macos;
#elif defined(Q_OS_WIN)
  return HostPlatform::windows;
#else
  return HostPlatform::linuxDesktop;
#endif
}

QString categoryIdentifier(ScanCategory category) {
  return QString::fromLatin1(kIdentifiers[static_cast<size_t>(indexOf(category))]);
}

std::optional<ScanCategory> categoryFromIdentifier(const QString& identifier) {
  for (ScanCategory category : kScanCategories) {
    if (categoryIdentifier(category) == identifier) return category;
  }
  return std::nullopt;
}

JunkPhase phaseOf(ScanCategory category) {
  switch (category) {
    case ScanCategory::userCache:
    case ScanCategory::browserData:
    case ScanCategory::cloudStorage:
    case ScanCategory::mail:
    case ScanCategory::creativeApps:
      return JunkPhase::apps;
    case ScanCategory::logs:
    case ScanCategory::languageFiles:
    case ScanCategory::iosBackups:
      return JunkPhase::user;
    case ScanCategory::devTools:
    case ScanCategory::aiTools:
    case ScanCategory::devEnvironments:
      return JunkPhase::developer;
    case ScanCategory::downloads:
      return JunkPhase::downloads;
    default:
      return JunkPhase::system;
  }
}

bool isDefaultEnabled(ScanCategory category) {
  switch (category) {
    case ScanCategory::systemCache:
    case ScanCategory::userCache:
    case ScanCategory::browserData:
    case ScanCategory::logs:
    case ScanCategory::downloads:
    case ScanCategory::devTools:
    case ScanCategory::creativeApps:
    case ScanCategory::thumbnailCache:
    case ScanCategory::windowsErrorReports:
    case ScanCategory::windowsFontCache:
    case ScanCategory::directXShaderCache:
      return true;
    default:
      return false;
  }
}

// Machine-wide caches (/var/cache belongs to the package manager and system tools), mail,
// language folders of application bundles and phone backups have no place on Linux: a scan
// there would only ever show them empty.
bool hasLinuxPlaces(ScanCategory category) {
  switch (category) {
    case ScanCategory::systemCache:
    case ScanCategory::mail:
    case ScanCategory::languageFiles:
    case ScanCategory::iosBackups:
      return false;
    default:
      return true;
  }
}

bool isAvailableOn(ScanCategory category, HostPlatform platform) {
  if (platform == HostPlatform::windows) return true;
  if (platform == HostPlatform::linuxDesktop && !hasLinuxPlaces(category)) return false;
  return indexOf(category) < kFirstWindowsOnly;
}

bool isAvailableOnCurrentPlatform(ScanCategory category) {
  return isAvailableOn(category, currentHostPlatform());
}

bool junkScannable(ScanCategory category) {
  return isAvailableOnCurrentPlatform(category) && category != ScanCategory::browserData;
}

DeletionRisk riskFromByte(quint8 risk) {
  if (risk == 0) return DeletionRisk::safe;
  if (risk == 1) return DeletionRisk::moderate;
  return DeletionRisk::caution;
}

CategorySet categoriesFor(ScanPreset preset) {
  CategorySet set;
  for (ScanCategory category : kScanCategories) {
    if (!junkScannable(category)) continue;
    const bool wanted = preset == ScanPreset::deep ||
                        (preset == ScanPreset::standard && !isExcludedFromStandard(category)) ||
                        (preset == ScanPreset::quick &&
                         (category == ScanCategory::userCache || category == ScanCategory::logs));
    if (wanted) set.insert(category);
  }
  return set;
}

CategorySet initialEnabledCategories() {
  CategorySet set;
  for (ScanCategory category : kScanCategories) {
    if (isDefaultEnabled(category) && junkScannable(category)) set.insert(category);
  }
  return set;
}

QList<ScanCategory> inPhaseOrder(const CategorySet& categories) {
  QList<ScanCategory> ordered(categories.begin(), categories.end());
  std::stable_sort(ordered.begin(), ordered.end(), [](ScanCategory a, ScanCategory b) {
    if (phaseOf(a) != phaseOf(b)) return phaseOf(a) < phaseOf(b);
    return a < b;
  });
  return ordered;
}

}  // namespace zt::app::cleaner
