#include "features/dashboard/state/dashboard_providers.h"

#include <QPointer>

#include "bridge/api.h"
#include "core/preferences/preference_store.h"
#include "core/preferences/preferences_service.h"
#include "core/providers/app_providers.h"
#include "core/shell/services/tarvo_platform.h"
#include "core/shell/shell_scope.h"
#include "features/apps/state/apps_providers.h"
#include "features/cleaner/state/junk_notifiers.h"
#include "features/dashboard/models/dashboard_finding.h"
#include "features/dashboard/services/shell_smart_scan_feedback.h"
#include "features/security/state/audit_providers.h"

namespace zt::app::dashboard {
namespace {

const QString kLastResultKey = QStringLiteral("smart_scan_last_result");

QFuture<QList<DriveReading>> driveReadings() {
  return api::getDiskHealth().then([](const QList<DiskHealthData>& disks) {
    QList<DriveReading> drives;
    for (const DiskHealthData& disk : disks) {
      drives.append({disk.name(), disk.health().trimmed().toLower()});
    }
    return drives;
  });
}

SmartScanSources sourcesOf(ProviderScope& scope) {
  PreferencesService& preferences = scope.read(preferencesServiceProvider);
  PreferenceStore& store = scope.read(sharedPreferencesProvider);
  cleaner::CleanerPreferences& cleanerPreferences = scope.read(cleaner::cleanerPreferencesProvider);
  apps::BrowserExtensionService& extensions = scope.read(apps::browserExtensionServiceProvider);
  cleaner::JunkNotifiers& junk = scope.read(cleaner::junkNotifiersProvider);
  SmartScanSources sources;
  sources.systemInfo = [] { return api::getSystemInfo(); };
  sources.depth = [&preferences] { return smartScanDepth(preferences); };
  sources.includeHidden = [&cleanerPreferences] { return cleanerPreferences.includeHiddenFiles(); };
  sources.downloadsOldDays = [&cleanerPreferences] {
    return cleanerPreferences.downloadsOldDays();
  };
  sources.scanCategory = [&junk](cleaner::ScanCategory category, int days, bool hidden) {
    return junk.scanner().scanCategory(category, days, hidden);
  };
  sources.handToCleaner = [&junk](const cleaner::ScanResult& result) {
    cleaner::ScanResultsNotifier& results = junk.results();
    results.setResults(result);
    return JunkSelection{results.selectedBytes(), results.selectedFileCount()};
  };
  sources.runAudit = security::securityAuditRunnerFor(currentPlatform());
  sources.showAudit = [&scope](const SecurityAuditData& data) {
    scope.read(security::auditProvider).showResult(data);
  };
  sources.riskyExtensions = [&extensions] {
    return extensions.scanAll().then(&riskyExtensionTexts);
  };
  sources.readDrives = &driveReadings;
  sources.currentMetrics = [&scope] {
    return scope.has(systemMetricsProvider) ? scope.read(systemMetricsProvider).current()
                                            : std::nullopt;
  };
  sources.loadResult = [&store]() -> std::optional<QString> {
    const QVariant stored = store.value(kLastResultKey);
    if (!stored.isValid()) return std::nullopt;
    return stored.toString();
  };
  sources.saveResult = [&store](const QByteArray& json) {
    store.setValue(kLastResultKey, QString::fromUtf8(json));
  };
  return sources;
}

// The sidebar's marks follow the smart scan: its running mark and the findings of its
// shown result; the cleaner's own marks are kept as they are.
void feedNavMarks(const SmartScanNotifier& smartScan) {
  NavMarksNotifier& marks = *ShellScope::shared().marks();
  NavMarkSources sources = marks.sources();
  sources.smartScanRunning = smartScan.isScanning();
  const std::optional<SmartScanResult>& result = smartScan.state().lastResult;
  sources.findings = result ? navFindingsOf(findingsFromScan(*result)) : std::vector<NavFinding>();
  marks.setSources(std::move(sources));
}

}  // namespace

LiveMetrics::LiveMetrics(SystemMetricsNotifier::Sources sources, QObject* parent)
    : QObject(parent), sources_(std::move(sources)), slot_([this] {
        auto notifier = std::make_unique<SystemMetricsNotifier>(sources_);
        connect(notifier.get(), &SystemMetricsNotifier::stateChanged, this, &LiveMetrics::changed);
        return notifier;
      }) {}

std::optional<SystemMetrics> LiveMetrics::current() const {
  const SystemMetricsNotifier* notifier = slot_.current();
  return notifier ? notifier->state() : std::nullopt;
}

const Provider<SmartScanNotifier> smartScanProvider{
    QStringLiteral("smartScan"), [](ProviderScope& scope) {
      auto feedback = std::make_shared<ShellSmartScanFeedback>(ShellSmartScanFeedback::Services{
          scope.read(activityProvider), scope.read(missionRecordProvider),
          scope.read(healthScoreProvider), scope.read(soundServiceProvider),
          scope.read(notificationServiceProvider)});
      auto smartScan = std::make_shared<SmartScanNotifier>(sourcesOf(scope), std::move(feedback),
                                                           std::make_shared<SystemScanClock>(),
                                                           &scope.read(firstScanRequestProvider));
      SmartScanNotifier* notifier = smartScan.get();
      QObject::connect(notifier, &SmartScanNotifier::stateChanged, notifier,
                       [notifier] { feedNavMarks(*notifier); });
      feedNavMarks(*notifier);
      QPointer<SmartScanNotifier> guard(notifier);
      scope.read(cleaner::junkNotifiersProvider)
          .setSmartScanJunk([guard]() -> std::optional<qint64> {
            if (!guard) return std::nullopt;
            const std::optional<SmartScanResult>& result = guard->state().lastResult;
            return result ? std::optional<qint64>(result->junkSizeBytes) : std::nullopt;
          });
      return smartScan;
    }};

const Provider<LiveMetrics> systemMetricsProvider{
    QStringLiteral("systemMetrics"), [](ProviderScope&) {
      return std::make_shared<LiveMetrics>(SystemMetricsNotifier::Sources{
          [] { return api::getSystemInfo(); }, [] { return api::getDetailedMetrics(); },
          [] { return api::getBatteryInfo(); }});
    }};

const Provider<ScheduledScan> scheduledScanProvider{
    QStringLiteral("scheduledScan"), [](ProviderScope& scope) {
      PreferencesService& preferences = scope.read(preferencesServiceProvider);
      SmartScanNotifier& smartScan = scope.read(smartScanProvider);
      ScheduledScan::Sources sources;
      sources.schedule = [&preferences] { return autoScanScheduleOf(preferences); };
      sources.lastScan = [&smartScan]() -> std::optional<QDateTime> {
        const std::optional<SmartScanResult>& result = smartScan.state().lastResult;
        return result ? result->completedAt : std::nullopt;
      };
      cleaner::JunkNotifiers& junk = scope.read(cleaner::junkNotifiersProvider);
      sources.isBusy = [&smartScan, &junk] { return smartScan.isScanning() || junk.busy(); };
      sources.runScan = [&smartScan] { return smartScan.runScan(); };
      return std::make_shared<ScheduledScan>(std::move(sources));
    }};

const Provider<SystemInfoDisplay> systemInfoProvider{
    QStringLiteral("systemInfo"), [](ProviderScope&) {
      try {
        return std::make_shared<SystemInfoDisplay>(systemInfoDisplayOf(api::getSystemInfo()));
      } catch (...) {
        return std::make_shared<SystemInfoDisplay>();
      }
    }};

}  // namespace zt::app::dashboard
