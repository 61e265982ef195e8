// The application menu's calls from the host.

#include "core/app_menu/app_menu_handler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/qt_app.h"

namespace zt::app {
namespace {

zmkit::MethodReply call(zmkit::MethodMessenger& messenger, const QString& method) {
  std::optional<zmkit::MethodReply> reply;
  messenger.invokeMethod(AppMenuHandler::kChannel, method, QVariant(),
                         [&](const zmkit::MethodReply& answer) { reply = answer; });
  while (!reply) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return *reply;
}

TEST(AppMenuHandler, ShowAboutOpensTheAboutPageAndOtherMethodsAreAnsweredWithNothing) {
  zt::test::ensureQtApp();
  zmkit::MethodMessenger messenger;
  int opened = 0;
  {
    AppMenuHandler handler(messenger, [&] { ++opened; });
    const zmkit::MethodReply about = call(messenger, "showAbout");
    EXPECT_TRUE(about.isSuccess());
    EXPECT_FALSE(about.value.isValid());
    EXPECT_EQ(opened, 1);
    const zmkit::MethodReply other = call(messenger, "showPreferences");
    EXPECT_TRUE(other.isSuccess());
    EXPECT_EQ(opened, 1);
  }
  EXPECT_EQ(call(messenger, "showAbout").kind, zmkit::MethodReply::Kind::NoHandler);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace zt::app
