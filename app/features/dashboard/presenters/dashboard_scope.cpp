#include "features/dashboard/presenters/dashboard_scope.h"

#include <QJSEngine>
#include <algorithm>

#include "core/preferences/preferences_service.h"
#include "core/providers/app_providers.h"
#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
#include "features/dashboard/state/dashboard_providers.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "shared/metrics/metrics_stream_provider.h"

namespace zt::app::dashboard {
namespace {

std::unique_ptr<DashboardScope>& sharedSlot() {
  static std::unique_ptr<DashboardScope> scope;
  return scope;
}

const QUrl kFerrowLaunch(QStringLiteral("zelmorferrow://launch"));

}  // namespace

DashboardScope::DashboardScope(DashboardServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)), feed_(this) {
  connect(services_.smartScan, &SmartScanNotifier::stateChanged, this,
          &DashboardScope::onScanState);
  connect(services_.metrics, &LiveMetrics::changed, this, [this] {
    emit pollChanged();
    emit telemetryChanged();
    emit scanChanged();  // the severity counts follow the disk figure
  });
  if (services_.activity) {
    connect(services_.activity, &records::ActivityNotifier::stateChanged, this, [this] {
      refreshFeed();
      emit scanChanged();  // "cleaned since"
    });
  }
  if (services_.missionRecord) {
    connect(services_.missionRecord, &records::MissionRecordNotifier::stateChanged, this,
            &DashboardScope::refreshFeed);
  }
  if (services_.preferences) {
    connect(services_.preferences, &PreferencesService::changed, this, [this] {
      emit scanChanged();
      emit activityChanged();
    });
  }
  if (services_.followLeaks) services_.followLeaks(this, [this] { emit pollChanged(); });
  if (services_.liveMetrics) {
    connect(services_.liveMetrics, &MetricsStreamProvider::stateChanged, this, [this] {
      if (streamWatch_) emit telemetryChanged();
    });
  }
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this, [this] {
    refreshFeed();
    emit scanChanged();
    emit pollChanged();
    emit telemetryChanged();
    emit textsChanged();
  });
  refreshFeed();
}

DashboardScope::~DashboardScope() = default;

DashboardScope& DashboardScope::shared() {
  auto& slot = sharedSlot();
  if (!slot) {
    slot = std::make_unique<DashboardScope>(DashboardServices::fromScope(sharedProviderScope()));
  }
  return *slot;
}

void DashboardScope::setShared(std::unique_ptr<DashboardScope> scope) {
  sharedSlot() = std::move(scope);
}

DashboardScope* DashboardScope::create(QQmlEngine*, QJSEngine*) {
  DashboardScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

DashboardContext DashboardScope::context() const {
  return DashboardContext{*LocalizationScope::shared().tr(),
                          QLocale(LocalizationScope::shared().localeName()), services_.now()};
}

ScanDepth DashboardScope::depth() const {
  return services_.preferences ? smartScanDepth(*services_.preferences) : ScanDepth::standard;
}

void DashboardScope::onScanState() {
  emit scanChanged();
  emit pollChanged();
  emit activityChanged();
}

TriageState DashboardScope::triage() const {
  return triageStateOf(services_.smartScan->state(), services_.metrics->current());
}

DashboardHeaderView DashboardScope::header() const {
  const QList<records::ActivityEntry> activity =
      services_.activity ? services_.activity->state() : QList<records::ActivityEntry>();
  return dashboardHeaderView(services_.smartScan->state(), triage().breakdown, depth(), activity,
                             context());
}

bool DashboardScope::scanning() const { return services_.smartScan->isScanning(); }

SequenceCardView DashboardScope::sequence() const {
  return sequenceCardView(services_.smartScan->state(), depth(), context());
}

PollCardView DashboardScope::poll() const {
  const LeakFlags leaks = services_.leakFlags ? services_.leakFlags() : std::nullopt;
  return pollCardView(leaks, services_.smartScan->state(), triage(), context().l10n);
}

TelemetryView DashboardScope::telemetry() const {
  std::optional<NetworkRates> rates;
  if (streamWatch_ && streamWatch_->state().current) {
    const MetricsSnapshot& sample = *streamWatch_->state().current;
    rates = NetworkRates{sample.downloadRate, sample.uploadRate};
  }
  return telemetryView(services_.metrics->current(), rates,
                       services_.systemInfo ? services_.systemInfo() : SystemInfoDisplay(),
                       context().l10n);
}

QString DashboardScope::hostLine() const {
  return dashboard::hostLine(services_.systemInfo ? services_.systemInfo() : SystemInfoDisplay(),
                             context().l10n);
}

TimelineView DashboardScope::timeline() const {
  const SmartScanState& scan = services_.smartScan->state();
  const std::optional<QDateTime> last =
      scan.lastResult ? scan.lastResult->completedAt : std::nullopt;
  const AutoScanSchedule schedule =
      services_.preferences ? autoScanScheduleOf(*services_.preferences) : AutoScanSchedule::off;
  const QList<records::ActivityEntry> activity =
      services_.activity ? services_.activity->state() : QList<records::ActivityEntry>();
  return timelineView(activity, scan.isScanning(), last, schedule, context());
}

MissionRecordView DashboardScope::record() const {
  return missionRecordView(
      services_.missionRecord ? services_.missionRecord->state() : records::MissionRecord(),
      context().l10n);
}

int DashboardScope::visibleCount() const {
  if (!services_.activity) return 0;
  const bool enabled = !services_.missionRecord || services_.missionRecord->state().enabled;
  return static_cast<int>(visibleActivity(services_.activity->state(), enabled).size());
}

QString DashboardScope::feedToggle() const {
  if (visibleCount() <= ActivityFeedModel::kCollapsed) return {};
  return expanded_ ? context().l10n.dashboard_showLess() : context().l10n.dashboard_showAll();
}

void DashboardScope::refreshFeed() {
  QList<ActivityRow> rows;
  if (services_.activity) {
    const bool enabled = !services_.missionRecord || services_.missionRecord->state().enabled;
    const QList<records::ActivityEntry> shown =
        visibleActivity(services_.activity->state(), enabled);
    const DashboardContext c = context();
    const qsizetype count =
        expanded_ ? shown.size() : std::min<qsizetype>(shown.size(), ActivityFeedModel::kCollapsed);
    for (qsizetype i = 0; i < count; ++i) {
      rows << activityRow(shown[i], static_cast<int>(i), c.now, c.locale, c.l10n);
    }
  }
  feed_.setRows(std::move(rows));
  emit activityChanged();
}

QString DashboardScope::missionLogTitle() const { return context().l10n.dash_missionLog(); }
QString DashboardScope::noActivity() const { return context().l10n.dashboard_noActivity(); }
QString DashboardScope::copyLabel() const { return context().l10n.dashboard_copyDescription(); }
QString DashboardScope::ferrowLine() const { return context().l10n.dashboard_ferrowLaunch(); }

void DashboardScope::runScan() {
  if (services_.smartScan->isScanning()) return;
  services_.smartScan->reset();
  services_.smartScan->runScan();
}

void DashboardScope::stopScan() { services_.smartScan->stop(); }

void DashboardScope::chooseDepth(int depth) {
  if (!services_.preferences) return;
  services_.preferences->setScanDepth(std::clamp(depth, kScanDepthMin, kScanDepthMax));
}

QString DashboardScope::verdict(int count) const { return context().l10n.triage_verdict(count); }

void DashboardScope::hideRecord() {
  if (services_.missionRecord) services_.missionRecord->setEnabled(false);
}

void DashboardScope::toggleFeed() {
  expanded_ = !expanded_;
  refreshFeed();
}

void DashboardScope::copyActivity(int row) {
  const QString text = feed_.textAt(row);
  if (!text.isEmpty() && services_.copyText) services_.copyText(text);
}

void DashboardScope::launchFerrow() {
  bool opened = false;
  try {
    opened = services_.openUrl && services_.openUrl(kFerrowLaunch);
  } catch (const std::exception& error) {
    if (services_.logWarning) {
      services_.logWarning(QStringLiteral("zelmorferrow:// launch failed: ") +
                           QString::fromUtf8(error.what()));
    }
  }
  if (!opened && services_.showInfo) {
    services_.showInfo(context().l10n.dashboard_ferrowNotInstalled());
  }
}

void DashboardScope::openRoute(const QString& route) {
  if (services_.navigate && !route.isEmpty()) services_.navigate(route);
}

void DashboardScope::showPage() {
  if (!metricsWatch_) metricsWatch_ = services_.metrics->watch();
  if (!streamWatch_ && services_.liveMetrics) streamWatch_ = services_.liveMetrics->watch();
  refreshFeed();  // the ages are taken afresh when the page is shown
  emit telemetryChanged();
}

void DashboardScope::hidePage() {
  metricsWatch_.reset();
  streamWatch_.reset();
  emit telemetryChanged();
}

}  // namespace zt::app::dashboard
