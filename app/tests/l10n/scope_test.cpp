#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <memory>

#include "l10n/kit_text_scope.h"
#include "l10n/localization_scope.h"
#include "main/app_entry.h"

namespace zt::app {
namespace {

QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "l10n_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app = QCoreApplication::instance() ? QCoreApplication::instance()
                                                              : new QCoreApplication(argc, argv);
  return *app;
}

TEST(LocalizationScope, FollowsTheSystemUntilTheUserChooses) {
  LocalizationScope scope({QStringLiteral("ja-JP"), QStringLiteral("de-DE")});
  EXPECT_EQ(scope.localeName(), QStringLiteral("de"));
  EXPECT_EQ(scope.tr()->nav_settings(), QStringLiteral("Einstellungen"));

  QSignalSpy changed(&scope, &LocalizationScope::languageChanged);
  scope.setExplicitLanguage(QStringLiteral("fr"));
  EXPECT_EQ(scope.localeName(), QStringLiteral("fr"));
  EXPECT_EQ(scope.tr()->nav_settings(), QStringLiteral("Paramètres"));
  EXPECT_EQ(changed.count(), 1);

  scope.setExplicitLanguage(QString());
  EXPECT_EQ(scope.localeName(), QStringLiteral("de"));
  EXPECT_EQ(changed.count(), 2);

  scope.setSystemLanguages({QStringLiteral("pt-BR")});
  EXPECT_EQ(scope.localeName(), QStringLiteral("pt"));
  EXPECT_EQ(changed.count(), 3);
}

TEST(LocalizationScope, ASameLanguageResolutionKeepsTheCatalogue) {
  LocalizationScope scope({QStringLiteral("nl-NL")});
  AppLocalizations* before = scope.tr();
  QSignalSpy changed(&scope, &LocalizationScope::languageChanged);
  scope.setSystemLanguages({QStringLiteral("nl-BE")});
  scope.setExplicitLanguage(QStringLiteral("nl"));
  EXPECT_EQ(scope.tr(), before);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(scope.explicitLanguage(), QStringLiteral("nl"));
}

TEST(LocalizationScope, OffersTheSixLanguagesEnglishFirst) {
  LocalizationScope scope({});
  EXPECT_EQ(scope.supportedLanguages(), QStringList({"en", "es", "fr", "de", "nl", "pt"}));
  EXPECT_EQ(scope.localeName(), QStringLiteral("en"));
}

TEST(LocalizationScope, TheKitTextsFollowTheApplicationLanguage) {
  application();
  LocalizationScope& shared = LocalizationScope::shared();
  const QString previous = shared.explicitLanguage();
  shared.setExplicitLanguage(QStringLiteral("nl"));
  EXPECT_EQ(zmkit::KitTextScope::shared().table()->notificationsDismiss(),
            QStringLiteral("Sluiten"));
  EXPECT_EQ(zmkit::KitTextScope::shared().table()->notificationsCopy(), QStringLiteral("Kopiëren"));
  shared.setExplicitLanguage(QStringLiteral("en"));
  EXPECT_EQ(zmkit::KitTextScope::shared().table()->notificationsDismiss(),
            QStringLiteral("Dismiss"));
  shared.setExplicitLanguage(previous);
}

TEST(LocalizationScope, QmlBindingsFollowALanguageChangeAtOnce) {
  application();
  LocalizationScope& shared = LocalizationScope::shared();
  const QString previous = shared.explicitLanguage();
  shared.setExplicitLanguage(QStringLiteral("en"));

  QQmlEngine engine;
  prepareEngine(engine);
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQml
    import App
    import ZmKit
    QtObject {
      property string settings: L10n.tr.nav_settings
      property string daysAgo: L10n.tr.activity_daysAgo(3)
      property string uptime: { const uptimeDays = L10n.tr.titleBar_uptimeDays; return uptimeDays(2, "03:07") }
      property string locale: L10n.localeName
      property string dismiss: ZmKitText.table.notificationsDismiss
    })",
                    QUrl());
  std::unique_ptr<QObject> object(component.create());
  ASSERT_NE(object, nullptr) << component.errorString().toStdString();
  EXPECT_EQ(object->property("settings").toString(), QStringLiteral("Settings"));
  EXPECT_EQ(object->property("daysAgo").toString(), QStringLiteral("3 days ago"));
  EXPECT_EQ(object->property("uptime").toString(), QStringLiteral("2d 03:07"));

  shared.setExplicitLanguage(QStringLiteral("de"));
  EXPECT_EQ(object->property("settings").toString(), QStringLiteral("Einstellungen"));
  EXPECT_EQ(object->property("daysAgo").toString(), QStringLiteral("vor 3 Tagen"));
  EXPECT_EQ(object->property("uptime").toString(), QStringLiteral("2 T 03:07"));
  EXPECT_EQ(object->property("locale").toString(), QStringLiteral("de"));
  EXPECT_EQ(object->property("dismiss").toString(), QStringLiteral("Schließen"));

  // Outside a QML engine there is no installed catalogue.
  EXPECT_EQ(AppLocalizations::of(object.get())->localeName(), QStringLiteral("de"));
  QObject plain;
  EXPECT_EQ(AppLocalizations::of(&plain), nullptr);
  shared.setExplicitLanguage(previous);
}

}  // namespace
}  // namespace zt::app
