#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "features/dashboard/models/system_metrics.h"
#include "features/dashboard/presenters/scan_cards_view.h"
#include "features/dashboard/presenters/telemetry_view.h"

namespace zt::app {
class MetricsStreamProvider;
class PreferencesService;
class ProviderScope;
namespace records {
class ActivityNotifier;
class MissionRecordNotifier;
}  // namespace records
}  // namespace zt::app

namespace zt::app::dashboard {

class LiveMetrics;
class SmartScanNotifier;

// Everything the dashboard page works with: the smart scan and the dashboard metrics, the
// record stores, the settings, the network page's last leak test, the live metrics stream
// and the desktop. Tests hand in fakes; fromScope() builds them on the instances
// the application's provider scope shares.
struct DashboardServices {
  SmartScanNotifier* smartScan = nullptr;
  LiveMetrics* metrics = nullptr;
  std::function<SystemInfoDisplay()> systemInfo;
  PreferencesService* preferences = nullptr;
  // Watched: the page's scope may outlive the notifiers it was given.
  QPointer<records::ActivityNotifier> activity;
  QPointer<records::MissionRecordNotifier> missionRecord;
  // The last DNS leak test, and the call that tells `changed` of every new one while
  // `context` lives.
  std::function<LeakFlags()> leakFlags;
  std::function<void(QObject* context, std::function<void()> changed)> followLeaks;
  // The live metrics stream whose network rates the telemetry card shows (none: no rates).
  MetricsStreamProvider* liveMetrics = nullptr;
  // Opens a URL in its application: false when none takes it; may throw.
  std::function<bool(const QUrl&)> openUrl;
  // An info toast straight to the hub, whatever the notifications setting says.
  std::function<void(const QString&)> showInfo;
  std::function<void(const QString&)> copyText;
  std::function<void(const QString&)> navigate;
  std::function<void(const QString&)> logWarning;
  std::function<QDateTime()> now = &QDateTime::currentDateTime;

  static DashboardServices fromScope(ProviderScope& scope);
};

}  // namespace zt::app::dashboard
