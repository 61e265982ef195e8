#include <gtest/gtest.h>

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include "main/app_entry.h"
#include "support/warning_collector.h"

namespace {}  // namespace

TEST(BridgeErrorScreen, ShowsTheTitleBodyAndTheErrorTextWithoutQmlWarnings) {
  int argc = 1;
  char name[] = "bridge_error_screen";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  zt::test::startCollectingWarnings();

  QQuickView view;
  zt::app::prepareEngine(*view.engine());
  view.engine()->rootContext()->setContextProperty(
      QStringLiteral("coreBridgeError"),
      QStringLiteral("Failed to load dynamic library '/nonexistent'"));
  view.setSource(QUrl(QString::fromLatin1(zt::app::kBridgeErrorQmlUrl)));
  view.resize(900, 600);
  view.show();
  QCoreApplication::processEvents();

  ASSERT_EQ(view.status(), QQuickView::Ready);
  QQuickItem* root = view.rootObject();
  ASSERT_NE(root, nullptr);
  auto* title = root->findChild<QObject*>(QStringLiteral("core-bridge-error-title"));
  auto* error = root->findChild<QObject*>(QStringLiteral("core-bridge-error-text"));
  ASSERT_TRUE(title && error);
  EXPECT_EQ(title->property("text").toString(), QStringLiteral("Failed to Initialize Core Engine"));
  EXPECT_EQ(error->property("text").toString(),
            QStringLiteral("Failed to load dynamic library '/nonexistent'"));
  zt::test::stopCollectingWarnings();
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}
