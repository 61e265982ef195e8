#pragma once

#include <QQuickItem>
#include <QSize>

#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "features/tools/presenters/tools_scope.h"
#include "support/page_view_test.h"
#include "support/view_driver.h"
#include "support/warning_collector.h"

namespace zt::app::tools::testing {

// A view test of the Tools page: the shell in memory, the page on the services a test
// hands in, and tools opened and closed in their dialog as a user would.
class ToolsViewTest : public zt::test::PageViewTest {
 protected:
  void SetUp() override {
    PageViewTest::SetUp();
    ShellScope::setShared(std::make_unique<ShellScope>(std::make_shared<MemoryShellSettings>()));
  }
  void TearDown() override {
    PageViewTest::TearDown();
    ToolsScope::setShared(nullptr);
  }

  void openToolsPage(ToolsServices services) {
    ToolsScope::setShared(std::make_unique<ToolsScope>(std::move(services)));
    openRoot(QSize(1440, 900));
    ShellScope::shared().router()->go(QStringLiteral("/tools"));
    zt::test::pump();
  }
  void openTool(const QString& key) {
    click(QStringLiteral("tools/row/") + key);
    ASSERT_TRUE(zt::test::pumpUntil([&] {
      return find(QStringLiteral("tools.dialog.title")) != nullptr;
    })) << zt::test::warningText();
  }
  void closeTool() {
    click(QStringLiteral("tools.dialog.close"));
    ASSERT_TRUE(
        zt::test::pumpUntil([&] { return find(QStringLiteral("tools.dialog.title")) == nullptr; }));
  }
  QString textOf(const QString& name) const {
    QQuickItem* item = find(name);
    return item ? item->property("text").toString() : QString();
  }
};

}  // namespace zt::app::tools::testing
