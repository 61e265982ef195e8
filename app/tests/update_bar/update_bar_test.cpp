// The shell's update bar over the provider scope's update state.

#include <gtest/gtest.h>

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>

#include "core/preferences/preference_store.h"
#include "core/providers/app_providers.h"
#include "main/app_entry.h"
#include "support/warning_collector.h"

Q_IMPORT_QML_PLUGIN(AppPlugin)
Q_IMPORT_QML_PLUGIN(ZmKitPlugin)

namespace zt::app {
namespace {

class OneRelease : public UpdateSource {
 public:
  void latest(bool, std::function<void(UpdateAnswer)> done) override {
    done(UpdateAnswer{AppRelease{"9.0.0", "", false}, {}});
  }
};

TEST(TarvoUpdateBar, TakesNoSpaceUntilAReleaseIsOfferedAndLaterHidesItAgain) {
  int argc = 1;
  char name[] = "update_bar";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  zt::test::startCollectingWarnings();

  MemoryPreferenceStore store;
  sharedProviderScope().overrideWith(appUpdateControllerProvider, [&store](ProviderScope&) {
    return std::make_shared<AppUpdateController>(store, std::make_shared<OneRelease>(), "1.0.0");
  });
  QQmlEngine engine;
  prepareEngine(engine);
  QQmlComponent component(&engine);
  component.setData("import QtQuick\nimport App\nTarvoUpdateBar { width: 900 }", QUrl());
  std::unique_ptr<QObject> bar(component.create());
  ASSERT_TRUE(bar) << component.errorString().toStdString();
  EXPECT_FALSE(bar->property("visible").toBool());
  EXPECT_EQ(bar->property("implicitHeight").toDouble(), 0.0);

  AppUpdateController& update = sharedProviderScope().read(appUpdateControllerProvider);
  update.start();
  EXPECT_TRUE(bar->property("visible").toBool());
  EXPECT_GT(bar->property("implicitHeight").toDouble(), 0.0);
  auto* title = bar->findChild<QObject*>("update-bar-title");
  auto* later = bar->findChild<QObject*>("update-bar-later");
  ASSERT_TRUE(title && later);
  EXPECT_EQ(title->property("text").toString(), "Update available");
  EXPECT_EQ(later->property("text").toString(), "Later");
  QMetaObject::invokeMethod(later, "clicked");
  EXPECT_FALSE(bar->property("visible").toBool());

  bar.reset();
  sharedProviderScope().dispose();
  zt::test::stopCollectingWarnings();
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app
