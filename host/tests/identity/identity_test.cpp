// The names a desktop knows the application by, and the input method on a compositor
// without a seat.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <memory>

#include "platform/wayland_input_method.h"
#include "window/application_identity.h"

namespace zt::host {
namespace {

TEST(ApplicationIdentity, TheDesktopIdIsTheWaylandAppId) {
  applyApplicationIdentity();
  EXPECT_EQ(QGuiApplication::desktopFileName(), desktopId());
  EXPECT_EQ(QGuiApplication::applicationName(), windowClass());
  EXPECT_FALSE(desktopId().endsWith(QStringLiteral(".desktop")));
}

// The class a desktop matches against the entry's StartupWMClass is the one the X server
// holds for the window: the second of WM_CLASS's two texts.
TEST(ApplicationIdentity, OnX11TheWindowsClassIsTheEntrysStartupWMClass) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    GTEST_SKIP() << "needs an X server (test_host_identity_xvfb)";
  }
  applyApplicationIdentity();
  QWindow window;
  window.create();
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  ASSERT_NE(x11, nullptr);
  xcb_connection_t* connection = x11->connection();
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), XCB_ATOM_WM_CLASS,
                       XCB_ATOM_STRING, 0, 1024);
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &free);
  ASSERT_NE(reply, nullptr);
  const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply.get())),
                         xcb_get_property_value_length(reply.get()));
  const QList<QByteArray> parts = value.split('\0');
  ASSERT_GE(parts.size(), 2) << value.toStdString();
  EXPECT_EQ(QString::fromUtf8(parts[1]), windowClass());
}

TEST(SeatlessInputMethod, TheComposeMethodOnlyOnAWaylandCompositorWithoutASeat) {
  struct Case {
    const char* what;
    PlatformRequest request;
    QByteArray chosen;
    std::optional<bool> seat;
    bool compose;
    bool asked;
  };
  const PlatformRequest session{{}, {}, true, true};
  const Case cases[] = {
      {"a Wayland session, no seat", session, {}, false, true, true},
      {"a Wayland session with a seat", session, {}, true, false, true},
      {"the compositor cannot be reached", session, {}, std::nullopt, false, true},
      {"the user chose an input method", session, "ibus", false, false, false},
      {"the variable asks for Wayland", {{}, "wayland", false, false}, {}, false, true, true},
      {"Wayland's EGL plug-in", {{}, "wayland-egl", false, false}, {}, false, true, true},
      {"Wayland before X11", {{}, "wayland;xcb", false, false}, {}, false, true, true},
      {"X11 asked for in a Wayland session", {{}, "xcb", true, true}, {}, false, false, false},
      {"Wayland after X11", {{}, "xcb;wayland", true, false}, {}, false, true, true},
      {"the argument before the variable", {"wayland", "xcb", false, false}, {}, false, true, true},
      {"offscreen", {"offscreen", {}, true, true}, {}, false, false, false},
      {"an X11 session", {{}, {}, false, false}, {}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool asked = false;
    EXPECT_EQ(needsSeatlessInputMethod(c.request, c.chosen,
                                       [&] {
                                         asked = true;
                                         return c.seat;
                                       }),
              c.compose);
    EXPECT_EQ(asked, c.asked);
  }
}

TEST(SeatlessInputMethod, ThePlatformArgumentIsRead) {
  char program[] = "zelmor-tarvo";
  char option[] = "-platform";
  char value[] = "wayland";
  char* argv[] = {program, option, value, nullptr};
  EXPECT_EQ(PlatformRequest::ofProcess(3, argv).argument, QByteArray("wayland"));
  EXPECT_TRUE(PlatformRequest::ofProcess(1, argv).argument.isEmpty());
}

}  // namespace
}  // namespace zt::host
