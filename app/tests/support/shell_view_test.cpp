#include "support/shell_view_test.h"

#include <QDir>

#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "main/app_entry.h"
#include "support/page_view_test.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "support/warning_collector.h"
#include "theme/zm_motion.h"

namespace zt::test {

void ShellViewTest::SetUpTestSuite() {
  ensureQtApp();
  app::ShellScope::setShared(
      std::make_unique<app::ShellScope>(std::make_shared<app::MemoryShellSettings>()));
  kit::ZmMotion::instance()->setAnimationsDisabled(true);
}

void ShellViewTest::TearDownTestSuite() { kit::ZmMotion::instance()->setAnimationsDisabled(false); }

void ShellViewTest::SetUp() { startCollectingWarnings(); }

void ShellViewTest::TearDown() {
  view.reset();
  pump();
  stopCollectingWarnings();
}

void ShellViewTest::openShell(const QString& route, QSize size) {
  view = std::make_unique<QQuickView>();
  app::prepareEngine(*view->engine());
  view->setSource(QUrl(QString::fromLatin1(app::kRootQmlUrl)));
  view->resize(size);
  view->show();
  app::ShellScope::shared().router()->go(route);
  pump();
}

QQuickItem* ShellViewTest::find(const QString& name) const {
  return findItem(view->contentItem(), name, true);
}

void ShellViewTest::click(const QString& name) {
  QQuickItem* item = find(name);
  ASSERT_NE(item, nullptr) << name.toStdString();
  QMetaObject::invokeMethod(item, "clicked");
  pump();
}

void ShellViewTest::clickWithMouse(const QString& name) {
  zt::test::clickWithMouse(*view, find(name), name);
}

void ShellViewTest::picture(const QString& folder, const QString& name) {
  pictureInBothThemes(*view, folder, name);
  lookInSmallWindow(*view, folder, name);
}

}  // namespace zt::test
