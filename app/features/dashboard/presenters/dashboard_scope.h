#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>

#include "features/dashboard/presenters/dashboard_services.h"
#include "features/dashboard/presenters/header_view.h"
#include "features/dashboard/presenters/mission_views.h"
#include "features/dashboard/presenters/scan_cards_view.h"
#include "features/dashboard/presenters/telemetry_view.h"
#include "features/dashboard/state/activity_feed_model.h"
#include "features/dashboard/state/triage_state.h"

class QJSEngine;
class QQmlEngine;

namespace zt::app {
class MetricsStreamNotifier;
}  // namespace zt::app

namespace zt::app::dashboard {

class SystemMetricsNotifier;

// The dashboard for QML: each card's record of texts and figures, worded in the language in
// force, and the actions of its buttons. The smart scan lives in the application's scope;
// the metrics and the live metrics stream are polled only while the page is shown.
class DashboardScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Dashboard)
  QML_SINGLETON
  // The header by mode, and whether the sequence card is shown (a scan runs).
  Q_PROPERTY(zt::app::dashboard::DashboardHeaderView header READ header NOTIFY scanChanged)
  Q_PROPERTY(bool scanning READ scanning NOTIFY scanChanged)
  Q_PROPERTY(zt::app::dashboard::SequenceCardView sequence READ sequence NOTIFY scanChanged)
  // The systems poll: the smart scan, the disk figure of the metrics and the leak test.
  Q_PROPERTY(zt::app::dashboard::PollCardView poll READ poll NOTIFY pollChanged)
  // The telemetry card and the host line.
  Q_PROPERTY(zt::app::dashboard::TelemetryView telemetry READ telemetry NOTIFY telemetryChanged)
  Q_PROPERTY(QString hostLine READ hostLine NOTIFY textsChanged)
  // The mission cards: the timeline, the record and the activity feed with its toggle
  // ("Show All", "Show Less" or empty).
  Q_PROPERTY(zt::app::dashboard::TimelineView timeline READ timeline NOTIFY activityChanged)
  Q_PROPERTY(zt::app::dashboard::MissionRecordView record READ record NOTIFY activityChanged)
  Q_PROPERTY(zt::app::dashboard::ActivityFeedModel* feed READ feed CONSTANT)
  Q_PROPERTY(QString feedToggle READ feedToggle NOTIFY activityChanged)
  Q_PROPERTY(bool feedEmpty READ feedEmpty NOTIFY activityChanged)
  // Fixed texts: the mission log's title, the empty feed, the copy action, the tile.
  Q_PROPERTY(QString missionLogTitle READ missionLogTitle NOTIFY textsChanged)
  Q_PROPERTY(QString noActivity READ noActivity NOTIFY textsChanged)
  Q_PROPERTY(QString copyLabel READ copyLabel NOTIFY textsChanged)
  Q_PROPERTY(QString ferrowTitle READ ferrowTitle CONSTANT)
  Q_PROPERTY(QString ferrowLine READ ferrowLine NOTIFY textsChanged)

 public:
  explicit DashboardScope(DashboardServices services, QObject* parent = nullptr);
  ~DashboardScope() override;

  static DashboardScope& shared();
  static void setShared(std::unique_ptr<DashboardScope> scope);
  static DashboardScope* create(QQmlEngine* engine, QJSEngine* script);

  DashboardHeaderView header() const;
  bool scanning() const;
  SequenceCardView sequence() const;
  PollCardView poll() const;
  TelemetryView telemetry() const;
  QString hostLine() const;
  TimelineView timeline() const;
  MissionRecordView record() const;
  ActivityFeedModel* feed() { return &feed_; }
  QString feedToggle() const;
  bool feedEmpty() const { return visibleCount() == 0; }
  QString missionLogTitle() const;
  QString noActivity() const;
  QString copyLabel() const;
  QString ferrowTitle() const { return QStringLiteral("Zelmor Ferrow"); }
  QString ferrowLine() const;
  TriageState triage() const;
  bool pageShown() const { return metricsWatch_ != nullptr; }

  // The header's run button: back to idle, then a new scan; the stop button.
  Q_INVOKABLE void runScan();
  Q_INVOKABLE void stopScan();
  Q_INVOKABLE void chooseDepth(int depth);
  // The count-up title's text for a shown number.
  Q_INVOKABLE QString verdict(int count) const;
  Q_INVOKABLE void hideRecord();
  Q_INVOKABLE void toggleFeed();
  Q_INVOKABLE void copyActivity(int row);
  Q_INVOKABLE void launchFerrow();
  Q_INVOKABLE void openRoute(const QString& route);
  // The page came on screen or went: the polls it watches run only in between.
  Q_INVOKABLE void showPage();
  Q_INVOKABLE void hidePage();

 signals:
  void scanChanged();
  void pollChanged();
  void telemetryChanged();
  void activityChanged();
  void textsChanged();

 private:
  DashboardContext context() const;
  ScanDepth depth() const;
  int visibleCount() const;
  void refreshFeed();
  void onScanState();

  DashboardServices services_;
  ActivityFeedModel feed_;
  bool expanded_ = false;
  std::shared_ptr<SystemMetricsNotifier> metricsWatch_;
  std::shared_ptr<MetricsStreamNotifier> streamWatch_;
};

}  // namespace zt::app::dashboard
