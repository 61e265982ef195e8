#pragma once

// The application's root in an offscreen window, the cleaner on a fake core: for tests of
// what spans the whole window (the overlay layers, the accessibility tree). Fails on any QML
// warning.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFuture>
#include <QQuickItem>
#include <QQuickView>
#include <QThread>
#include <memory>

#include "cleaner_flow/fakes.h"
#include "core/bridge/bridge_service.h"
#include "core/preferences/preference_store.h"
#include "core/providers/app_providers.h"
#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "features/cleaner/presenters/cleaner_scope.h"
#include "features/dashboard/presenters/dashboard_scope.h"
#include "main/app_entry.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "support/warning_collector.h"
#include "theme/zm_motion.h"

namespace zt::app::window_test {

using zt::test::pump;
using zt::test::pumpUntil;

// The first visible item named `name` below `item`, through the visual tree.
inline QQuickItem* findVisible(QQuickItem* item, const QString& name) {
  if (!item->isVisible()) return nullptr;
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = findVisible(child, name)) return found;
  }
  return nullptr;
}

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    zt::test::ensureQtApp();
    static MemoryPreferenceStore store;
    sharedProviderScope().overrideWithValue<PreferenceStore>(sharedPreferencesProvider, store);
    ShellScope::setShared(std::make_unique<ShellScope>(std::make_shared<MemoryShellSettings>()));
    kit::ZmMotion::instance()->setAnimationsDisabled(true);
    // The pages that read the core on opening find it started, as in the application.
    const QFuture<void> started = BridgeService::initialize();
    while (!started.isFinished()) QCoreApplication::processEvents();
  }
  static void TearDownTestSuite() {
    // The pages' scopes go while the application still runs: the dashboard's stops its
    // polls of the core.
    dashboard::DashboardScope::setShared(nullptr);
    cleaner::CleanerScope::setShared(nullptr);
    kit::ZmMotion::instance()->setAnimationsDisabled(false);
  }

  void SetUp() override {
    zt::test::startCollectingWarnings();
    using namespace cleaner::testing;
    core = new FakeJunkCore;
    activity = std::make_unique<records::ActivityNotifier>(activityStore);
    mission = std::make_unique<records::MissionRecordNotifier>(std::nullopt, activity.get());
    cleaner::CleanerServices services;
    services.core.reset(core);
    services.preferences.reset(new MemoryPreferences);
    services.feedback.reset(new RecordingFeedback);
    services.writeDeleteToTrash = [](bool) {};
    services.pathExists = [](const QString&) { return false; };
    services.activity = activity.get();
    services.missionRecord = mission.get();
    services.openTrash = [](const std::optional<QString>&) {};
    services.home = [] { return std::optional<QString>(QStringLiteral("/home/ada")); };
    cleaner::CleanerScope::setShared(std::make_unique<cleaner::CleanerScope>(std::move(services)));

    ShellScope::shared().router()->go(QStringLiteral("/"));
    view = std::make_unique<QQuickView>();
    prepareEngine(*view->engine());
    view->setSource(QUrl(QString::fromLatin1(kRootQmlUrl)));
    view->resize(1200, 780);
    view->show();
    pump();
  }
  void TearDown() override {
    view.reset();
    pump();
    zt::test::stopCollectingWarnings();
  }

  void go(const QString& route) {
    ShellScope::shared().router()->go(route);
    pump(20);
  }
  QQuickItem* find(const QString& name) const { return findVisible(view->contentItem(), name); }

  cleaner::testing::FakeJunkCore* core = nullptr;
  MemoryPreferenceStore activityStore;
  std::unique_ptr<records::ActivityNotifier> activity;
  std::unique_ptr<records::MissionRecordNotifier> mission;
  std::unique_ptr<QQuickView> view;
};

}  // namespace zt::app::window_test
