#include "support/page_view_test.h"

#include <QDir>
#include <QPointer>
#include <QTest>

#include "core/shell/shell_scope.h"
#include "l10n/localization_scope.h"
#include "main/app_entry.h"
#include "notifications/notification_hub.h"
#include "support/control_fit.h"
#include "support/qt_app.h"
#include "support/scene_geometry.h"
#include "support/text_fit.h"
#include "support/warning_collector.h"
#include "theme/zm_motion.h"

namespace zt::test {

void PageViewTest::SetUpTestSuite() {
  ensureQtApp();
  kit::ZmMotion::instance()->setAnimationsDisabled(true);
}

void PageViewTest::TearDownTestSuite() { kit::ZmMotion::instance()->setAnimationsDisabled(false); }

void PageViewTest::SetUp() { startCollectingWarnings(); }

void PageViewTest::TearDown() {
  page.close();
  stopCollectingWarnings();
}

void PageView::close() {
  view.reset();
  pump();
}

void PageView::open(QSize size) {
  view = std::make_unique<QQuickView>();
  app::prepareEngine(*view->engine());
  view->setSource(QUrl(QString::fromLatin1(app::kRootQmlUrl)));
  view->resize(size);
  view->show();
  pump();
}

QQuickItem* PageView::find(const QString& name) const {
  return findItem(view->contentItem(), name, true);
}

void PageView::click(const QString& name) { clickWithMouse(*view, find(name), name); }

void clickWithMouse(QQuickWindow& window, QQuickItem* item, const QString& name) {
  ASSERT_NE(item, nullptr) << name.toStdString();
  // A control still sliding in (a pager, an entrance) is clicked once it has come to rest,
  // as a user would: a loaded machine stretches the animation over many event rounds.
  QPointer<QQuickItem> target(item);
  const auto centreNow = [&] {
    return target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
  };
  QPointF centre = centreNow();
  pumpUntil([&] {
    if (!target) return true;
    QThread::msleep(20);
    pump(1);
    if (!target) return true;
    const QPointF now = centreNow();
    const bool resting = now == centre;
    centre = now;
    return resting;
  });
  ASSERT_FALSE(target.isNull()) << name.toStdString();
  // A row that a click selects stays under the pointer: a list that jumps (back to its top,
  // say, rebuilding its rows) throws the next click onto another row.
  const QPointer<QQuickItem> list = scrollerOf(target);
  const qreal listY = list ? list->property("contentY").toReal() : 0;
  const QString key = target->objectName();
  const QPoint at = centre.toPoint();
  QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at);
  pump();
  // A row that changes on the click (a button that becomes a progress line) may leave the
  // pointer; a list that scrolls of itself may not.
  const bool jumped = list && !qFuzzyCompare(list->property("contentY").toReal() + 1, listY + 1);
  if (!jumped) return;
  if (target) {
    if (target->isVisible()) {
      EXPECT_TRUE(seenPartOf(target).contains(at))
          << name.toStdString() << " moved from under the pointer: its list jumped from " << listY
          << " to " << list->property("contentY").toReal();
    }
  } else if (!key.isEmpty()) {
    QQuickItem* again = findItem(list, key, true);
    EXPECT_TRUE(again && seenPartOf(again).contains(at))
        << name.toStdString() << " went from under the pointer: its list jumped from " << listY
        << " to " << list->property("contentY").toReal();
  }
}

namespace {

QString artifactFolder(const QString& folder) {
  const QString out = QStringLiteral(ZT_BINARY_DIR) + QStringLiteral("/artifacts/") + folder;
  QDir().mkpath(out);
  return out;
}

// Saves what the window shows as a PNG at zlib's fastest level: the view tests save hundreds
// of pictures, and the default level spends most of their time compressing.
void savePicture(QQuickWindow& window, const QString& file) {
  constexpr int kFastestCompression = 80;  // on Qt's quality scale: level (100 - 80) * 9 / 91 = 1
  EXPECT_TRUE(window.grabWindow().save(file, "PNG", kFastestCompression)) << file.toStdString();
}

void expectNoToastOverAControl(const QQuickWindow& window, const QString& name) {
  const QStringList covered = toastsOverControls(window);
  EXPECT_TRUE(covered.isEmpty()) << name.toStdString() << ":\n  "
                                 << covered.join(QStringLiteral("\n  ")).toStdString();
}

}  // namespace

void lookWithAToast(QQuickWindow& window, const QString& folder, const QString& name) {
  kit::NotificationHub* hub = kit::NotificationHub::instance();
  if (!hub->toasts().isEmpty()) return;
  kit::ZmNotification* probe = hub->postText(QStringLiteral("Scan complete: 1,204 items, 5.5 MB"),
                                             kit::ZmNotificationSeverity::Success);
  pump();
  expectNoToastOverAControl(window, name + QStringLiteral(" with a toast"));
  const QString file = QStringLiteral("%1/%2-toast.png").arg(artifactFolder(folder), name);
  savePicture(window, file);
  hub->dismissToast(probe);
  pump();
}

namespace {

// Saves <name>-dark.png or -light.png as the window shows now; expects no toast over a control.
void pictureInTheme(QQuickWindow& window, const QString& folder, const QString& name) {
  expectNoToastOverAControl(window, name);
  const bool dark = app::ShellScope::shared().dark();
  savePicture(window, QStringLiteral("%1/%2-%3.png")
                          .arg(artifactFolder(folder), name,
                               dark ? QStringLiteral("dark") : QStringLiteral("light")));
}

void switchTheme() {
  app::ShellScope::shared().setDark(!app::ShellScope::shared().dark());
  pump(6);
}

}  // namespace

void pictureInBothThemes(QQuickWindow& window, const QString& folder, const QString& name) {
  if (!app::ShellScope::shared().dark()) switchTheme();
  pump(6);
  pictureInTheme(window, folder, name);
  switchTheme();
  pictureInTheme(window, folder, name);
  switchTheme();
  pump(4);
}

void lookInSmallWindow(QQuickWindow& window, const QString& folder, const QString& name,
                       const std::function<void()>& before, const std::function<void()>& after) {
  lookInSmallWindowIn(window, folder, name, {QStringLiteral("de"), QStringLiteral("pt")}, before,
                      after);
}

void lookInSmallWindowIn(QQuickWindow& window, const QString& folder, const QString& name,
                         const QStringList& languages, const std::function<void()>& before,
                         const std::function<void()>& after) {
  const QSize size = window.size();
  app::LocalizationScope& localization = app::LocalizationScope::shared();
  const QString language = localization.explicitLanguage();
  window.resize(900, 600);
  // Each language is pictured first in the theme the last one ended in: one switch each.
  for (const QString& code : languages) {
    localization.setExplicitLanguage(code);
    pump();
    if (before) before();
    const QStringList cut =
        cutTexts(window.contentItem(), window.width()) + misplacedControls(window.contentItem());
    EXPECT_TRUE(cut.isEmpty()) << name.toStdString() << " in " << code.toStdString() << ":\n  "
                               << cut.join(QStringLiteral("\n  ")).toStdString();
    const QString shown = QStringLiteral("%1-900x600-%2").arg(name, code);
    pictureInTheme(window, folder, shown);
    switchTheme();
    pictureInTheme(window, folder, shown);
    lookWithAToast(window, folder, shown);
    if (after) after();
  }
  if (!app::ShellScope::shared().dark()) switchTheme();
  localization.setExplicitLanguage(language);
  window.resize(size);
  pump();
}

void PageView::picture(const QString& folder, const QString& name) {
  pictureInBothThemes(*view, folder, name);
  lookInSmallWindow(*view, folder, name);
}

}  // namespace zt::test
