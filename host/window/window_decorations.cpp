#include "window/window_decorations.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace zt::host {

bool drawsOwnFrame(const QString& platformName,
                   const std::function<WindowManagerHints()>& readHints) {
  if (platformName.startsWith(QLatin1String("wayland"))) return true;
  if (platformName != QLatin1String("xcb") || !readHints) return false;
  const WindowManagerHints hints = readHints();
  return hints.running && hints.movesAndResizes;
}

namespace {

struct FreeReply {
  void operator()(void* reply) const { free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(strlen(name)), name),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The values of a 32-bit list property of `window`.
std::optional<std::vector<uint32_t>> listProperty(xcb_connection_t* connection, xcb_window_t window,
                                                  xcb_atom_t property, xcb_atom_t type) {
  if (property == XCB_ATOM_NONE) return std::nullopt;
  const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), nullptr));
  if (!reply || reply->type != type || reply->format != 32) return std::nullopt;
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  return std::vector<uint32_t>(values, values + count);
}

}  // namespace

WindowManagerHints readX11WindowManagerHints() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return {};
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return {};

  WindowManagerHints hints;
  // A manager that went away leaves its check property on the root window behind: the check
  // window must still exist and name itself.
  const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
  const auto rootCheck = listProperty(connection, screen->root, check, XCB_ATOM_WINDOW);
  if (rootCheck && !rootCheck->empty()) {
    const auto selfCheck = listProperty(connection, rootCheck->front(), check, XCB_ATOM_WINDOW);
    hints.running = selfCheck && !selfCheck->empty() && selfCheck->front() == rootCheck->front();
  }
  if (!hints.running) return hints;
  const xcb_atom_t moveResize = atom(connection, "_NET_WM_MOVERESIZE");
  const auto supported =
      listProperty(connection, screen->root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  hints.movesAndResizes =
      moveResize != XCB_ATOM_NONE && supported &&
      std::find(supported->begin(), supported->end(), moveResize) != supported->end();
  return hints;
}

}  // namespace zt::host
