// The screen shown when the core cannot be started: its texts, and a long error read whole
// at the smallest window in German and Portuguese by scrolling with the wheel
// (build/artifacts/bridge_error).
#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "main/app_entry.h"
#include "support/accessibility_tree.h"
#include "support/page_view_test.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "support/warning_collector.h"
#include "theme/zm_motion.h"

namespace zt::test {
namespace {

class BridgeErrorScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ensureQtApp();
    app::ShellScope::setShared(
        std::make_unique<app::ShellScope>(std::make_shared<app::MemoryShellSettings>()));
    kit::ZmMotion::instance()->setAnimationsDisabled(true);
  }
  static void TearDownTestSuite() { kit::ZmMotion::instance()->setAnimationsDisabled(false); }

  void SetUp() override { startCollectingWarnings(); }
  void TearDown() override {
    view.reset();
    pump();
    stopCollectingWarnings();
    EXPECT_TRUE(collectedWarnings().isEmpty()) << warningText();
  }

  void open(const QString& error, QSize size) {
    view = std::make_unique<QQuickView>();
    app::prepareEngine(*view->engine());
    view->engine()->rootContext()->setContextProperty(QStringLiteral("coreBridgeError"), error);
    view->setSource(QUrl(QString::fromLatin1(app::kBridgeErrorQmlUrl)));
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(size);
    view->show();
    pump();
  }
  QQuickItem* find(const QString& name) const { return findItem(view->contentItem(), name, true); }

  std::unique_ptr<QQuickView> view;
};

TEST_F(BridgeErrorScreen, ShowsTheTitleBodyAndTheErrorText) {
  open(QStringLiteral("Failed to load dynamic library '/nonexistent'"), QSize(1440, 900));
  ASSERT_EQ(view->status(), QQuickView::Ready);
  ASSERT_TRUE(find(QStringLiteral("core-bridge-error-title")) &&
              find(QStringLiteral("core-bridge-error-text")));
  EXPECT_EQ(find(QStringLiteral("core-bridge-error-title"))->property("text").toString(),
            QStringLiteral("Failed to Initialize Core Engine"));
  EXPECT_EQ(find(QStringLiteral("core-bridge-error-text"))->property("text").toString(),
            QStringLiteral("Failed to load dynamic library '/nonexistent'"));
  pictureInBothThemes(*view, QStringLiteral("bridge_error"), QStringLiteral("short"));
}

// A screen reader finds what the screen says: the heading, the body and the error text,
// which can be selected, besides the title bar.
TEST_F(BridgeErrorScreen, TheHeadingBodyAndErrorAreInTheTree) {
  const QString error = QStringLiteral("Failed to load dynamic library '/nonexistent'");
  open(error, QSize(900, 600));
  struct Expected {
    const char* key;
    QAccessible::Role role;
  };
  for (const Expected& expected : {Expected{"core-bridge-error-title", QAccessible::Heading},
                                   Expected{"core-bridge-error-body", QAccessible::StaticText},
                                   Expected{"core-bridge-error-text", QAccessible::StaticText}}) {
    SCOPED_TRACE(expected.key);
    QQuickItem* item = find(QString::fromLatin1(expected.key));
    ASSERT_NE(item, nullptr);
    QAccessibleInterface* node = accessibleNodeOf(*view, item);
    ASSERT_NE(node, nullptr) << "not in the tree";
    EXPECT_EQ(node->role(), expected.role);
    EXPECT_EQ(node->text(QAccessible::Name), item->property("text").toString());
  }
  QAccessibleInterface* text =
      accessibleNodeOf(*view, find(QStringLiteral("core-bridge-error-text")));
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->state().selectableText);
  ASSERT_NE(text->textInterface(), nullptr);
  EXPECT_EQ(text->textInterface()->text(0, text->textInterface()->characterCount()), error);
}

// An error of many lines (the loader's own, in the system's language) makes the screen
// taller than the smallest window: it starts at its icon and the wheel brings its end.
TEST_F(BridgeErrorScreen, ALongErrorScrollsFromTheIconToItsEnd) {
  QStringList lines;
  for (int i = 0; i < 24; ++i) {
    lines << QStringLiteral(
                 "/usr/lib/x86_64-linux-gnu/zelmor-tarvo/libzelmor_tarvo_core.so: "
                 "Kann die Objektdatei nicht öffnen (Versuch %1)")
                 .arg(i + 1);
  }
  lines << QStringLiteral("Ende der Meldung");
  open(lines.join(QLatin1Char('\n')), QSize(900, 600));
  const auto atTop = [&](const char* name) {
    const QQuickItem* item = find(QString::fromLatin1(name));
    return item && item->mapToScene(QPointF(0, 0)).y() >= 0;
  };
  EXPECT_TRUE(atTop("core-bridge-error-icon"));
  EXPECT_TRUE(atTop("core-bridge-error-title"));
  lookInSmallWindow(*view, QStringLiteral("bridge_error"), QStringLiteral("long"));

  QQuickItem* scroller = find(QStringLiteral("core-bridge-error-scroll"));
  ASSERT_NE(scroller, nullptr);
  const QPointF middle(view->width() / 2.0, view->height() / 2.0);
  // Each turn of the wheel is let come to rest before the next, as a slow hand turns it; the
  // turns carry the times they happen at (a view scrolls by how fast the wheel turns).
  for (int turn = 0; turn < 60 && !scroller->property("atYEnd").toBool(); ++turn) {
    QWheelEvent wheel(middle, view->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    wheel.setTimestamp(ulong(turn + 1) * 250);
    QCoreApplication::sendEvent(view.get(), &wheel);
    pump(5);
    pumpUntil([&] { return !scroller->property("moving").toBool(); });
  }
  const QQuickItem* text = find(QStringLiteral("core-bridge-error-text"));
  const double bottom = text->mapToScene(QPointF(0, text->height())).y();
  EXPECT_GT(scroller->property("contentY").toReal(), 0);
  EXPECT_LE(bottom, view->height()) << "the error's end stays below the window";
  pictureInBothThemes(*view, QStringLiteral("bridge_error"), QStringLiteral("long-end"));
}

}  // namespace
}  // namespace zt::test
