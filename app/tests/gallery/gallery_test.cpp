// Renders every shared component in dark and light with three section accents and saves
// the pictures under the build tree (build/artifacts/gallery); checks that each component
// loads on its own without a QML warning.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QThread>

#include "core/theme/tarvo_theme.h"
#include "licenses/license_registry.h"
#include "main/app_entry.h"
#include "support/qt_app.h"
#include "support/warning_collector.h"
#include "theme/zm_motion.h"
#include "theme/zm_theme_scope.h"

namespace {

class Gallery : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zt::test::ensureQtApp(); }
  void SetUp() override { zt::test::startCollectingWarnings(); }
  void TearDown() override { zt::test::stopCollectingWarnings(); }
};

// Component files of the kit and of the application's shared widgets.
QStringList componentNames() {
  QStringList names;
  for (const char* dir : {"/zmkit", "/app/shared/widgets"}) {
    QDirIterator it(QStringLiteral(ZT_SOURCE_DIR) + QLatin1String(dir), {QStringLiteral("*.qml")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      if (path.contains(QLatin1String("/tests/"))) continue;
      names << QFileInfo(path).completeBaseName();
    }
  }
  names.sort();
  return names;
}

QString declaration(const QString& name) {
  if (name == QLatin1String("ZmNotificationToast")) {
    return name + QStringLiteral(" { notification: NotificationHub.postText(\"Saved\", 1) }");
  }
  if (name == QLatin1String("LicenseListPane") || name == QLatin1String("LicenseDetailPane")) {
    return name + QStringLiteral(" { viewer: LicenseViewerState {} }");
  }
  if (name == QLatin1String("TarvoDialog")) return QStringLiteral("Item { TarvoDialog {} }");
  if (name == QLatin1String("TarvoSegmentedControl")) {
    return name + QStringLiteral(
                      " { value: 1; segments: [ { value: 0, label: \"Quick\", icon: 57780 }, "
                      "{ value: 1, label: \"Deep\", enabled: false } ] }");
  }
  if (name == QLatin1String("TarvoTextField")) {
    return name + QStringLiteral(" { placeholderText: \"Range\"; errorText: \"Not a range\" }");
  }
  if (name == QLatin1String("TarvoCheckbox"))
    return name + QStringLiteral(" { partial: true; label: \"Logs\" }");
  if (name == QLatin1String("TarvoChip"))
    return name + QStringLiteral(" { label: \"Size\"; icon: 57453; selected: true }");
  if (name == QLatin1String("ZmToolTip"))
    return QStringLiteral("Item { ZmToolTip { visible: true; text: \"Copy\" } }");
  return name + QStringLiteral(" {}");
}

TEST_F(Gallery, EveryComponentLoadsWithoutWarnings) {
  QQuickView view;
  zt::app::prepareEngine(*view.engine());
  view.setSource(QUrl(QStringLiteral("qrc:/App/Main.qml")));
  view.resize(800, 600);
  view.show();
  const QStringList names = componentNames();
  ASSERT_GT(names.size(), 40);
  for (const QString& name : names) {
    QQmlComponent component(view.engine());
    component.setData(("import QtQuick\nimport ZmKit\nimport App\n" + declaration(name)).toUtf8(),
                      QUrl(QStringLiteral("qrc:/gallery/%1.qml").arg(name)));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << name.toStdString() << ": " << component.errorString().toStdString();
    if (auto* item = qobject_cast<QQuickItem*>(object.get()))
      item->setParentItem(view.rootObject());
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(Gallery, RendersDarkAndLightWithThreeAccents) {
  zt::kit::ZmMotion::instance()->setAnimationsDisabled(true);
  const QString out = QStringLiteral(ZT_BINARY_DIR) + QStringLiteral("/artifacts/gallery");
  QDir().mkpath(out);
  const QList<std::pair<const char*, quint32>> accents{
      {"cleaner", 0xFF739762}, {"network", 0xFF5F9EBD}, {"security", 0xFFC28673}};
  for (bool dark : {true, false}) {
    for (const auto& [section, marker] : accents) {
      QQuickView view;
      zt::app::prepareEngine(*view.engine());
      view.setSource(QUrl::fromLocalFile(QStringLiteral(ZT_SOURCE_DIR) +
                                         QStringLiteral("/app/tests/gallery/ComponentSheet.qml")));
      ASSERT_EQ(view.status(), QQuickView::Ready)
          << view.errors().value(0).toString().toStdString();
      QQuickItem* root = view.rootObject();
      root->setProperty("section", QString::fromLatin1(section));
      auto* scope = qobject_cast<zt::kit::ZmThemeAttached*>(
          qmlAttachedPropertiesObject<zt::kit::Zm>(root, true));
      scope->setTheme(zt::app::tarvo_theme::of(
          dark, zt::app::tarvo_theme::accentTextFor(QColor::fromRgba(marker))));
      view.resize(static_cast<int>(root->width()), static_cast<int>(root->height()));
      view.show();
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
      const QImage shot = view.grabWindow();
      ASSERT_FALSE(shot.isNull());
      const QString file = QStringLiteral("%1/%2-%3.png")
                               .arg(out, dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                    QString::fromLatin1(section));
      EXPECT_TRUE(shot.save(file)) << file.toStdString();
    }
  }
  zt::kit::ZmMotion::instance()->setAnimationsDisabled(false);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(Gallery, RendersTheFullWindowPages) {
  zt::kit::LicenseRegistry::registerKitFonts(zt::kit::LicenseRegistry::instance());
  const QString out = QStringLiteral(ZT_BINARY_DIR) + QStringLiteral("/artifacts/gallery");
  QDir().mkpath(out);
  const QList<std::pair<const char*, const char*>> pages{
      {"licenses",
       "ZelmorLicenseViewer { width: 1000; height: 640; applicationName: \"Zelmor Tarvo\"; "
       "Timer { interval: 1; running: true; onTriggered: parent.state.selectedPackage = \"Lucide\" "
       "} }"},
      {"family",
       "ZelmorFamilyPage { width: 1000; height: 760; labels: ({ pageTitle: \"Zelmor apps\", "
       "familyTitle: \"The Zelmor family\", subtitle: \"Tools that share one way of working.\", "
       "desktopHeading: \"Desktop\", mobileHeading: \"Mobile\", ideHeading: \"Editor plug-ins\", "
       "install: \"Install\", learnMore: \"Learn more\", comingSoon: \"Coming soon\", "
       "ideCardTitle: \"Zelmor Pellam for IDE\", ideCardDescription: \"Cleanup inside your "
       "editor.\" }) }"},
  };
  for (const auto& [name, qml] : pages) {
    QQuickView view;
    zt::app::prepareEngine(*view.engine());
    QQmlComponent component(view.engine());
    component.setData(QByteArray("import QtQuick\nimport ZmKit\nimport App\n") + qml, QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(item, nullptr) << component.errorString().toStdString();
    view.setContent(QUrl(), &component, item);
    view.resize(static_cast<int>(item->width()), static_cast<int>(item->height()));
    view.show();
    for (int i = 0; i < 20; ++i) {
      QCoreApplication::processEvents();
      QThread::msleep(2);
    }
    EXPECT_TRUE(view.grabWindow().save(
        QStringLiteral("%1/dark-%2.png").arg(out, QString::fromLatin1(name))));
  }
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
