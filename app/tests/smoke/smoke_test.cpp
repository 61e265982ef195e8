#include <gtest/gtest.h>

#include <QApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/QQmlExtensionPlugin>

#include "main/app_entry.h"

Q_IMPORT_QML_PLUGIN(AppPlugin)
Q_IMPORT_QML_PLUGIN(ZmKitPlugin)

namespace {

QStringList gWarnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) gWarnings << message;
}

}  // namespace

TEST(Smoke, RootLoadsWithoutQmlWarnings) {
  int argc = 1;
  char name[] = "smoke";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  qInstallMessageHandler(collectWarnings);

  QQuickView view;
  zt::app::prepareEngine(*view.engine());
  view.setSource(QUrl(QString::fromLatin1(zt::app::kRootQmlUrl)));
  view.resize(1200, 800);
  view.show();
  QCoreApplication::processEvents();

  ASSERT_EQ(view.status(), QQuickView::Ready);
  ASSERT_NE(view.rootObject(), nullptr);
  EXPECT_EQ(view.rootObject()->objectName(), QStringLiteral("app-root"));
  qInstallMessageHandler(nullptr);
  EXPECT_TRUE(gWarnings.isEmpty()) << gWarnings.join(QLatin1Char('\n')).toStdString();
}
