#pragma once

#include <QByteArray>
#include <functional>
#include <optional>

namespace zt::host {

// What decides the platform Qt's application takes, read before the application is made.
struct PlatformRequest {
  QByteArray argument;          // the value of a -platform argument
  QByteArray variable;          // QT_QPA_PLATFORM
  bool waylandDisplay = false;  // WAYLAND_DISPLAY is set
  bool waylandSession = false;  // XDG_SESSION_TYPE is "wayland"

  static PlatformRequest ofProcess(int argc, char** argv);
};

// Whether Qt may take Wayland: the platforms asked for (the argument before the variable; Qt
// tries each of a list in turn) name it, or none is asked for and the session or the display
// is Wayland's.
bool mayTakeWayland(const PlatformRequest& request);

// Whether the compositor the environment names offers a seat (a keyboard, a pointer, touch);
// nothing when it cannot be reached.
std::optional<bool> compositorOffersSeat();

// Qt's own Wayland input method asks the compositor's seat about every text it lays out and
// crashes where the compositor offers none, as a headless one does. There, unless the user
// chose an input method (QT_IM_MODULE), the compose input method is the one to take: it needs
// no seat, and a compositor without one sends no keys to compose. The compositor is asked only
// when the application may go to Wayland.
bool needsSeatlessInputMethod(const PlatformRequest& request, const QByteArray& chosenInputMethod,
                              const std::function<std::optional<bool>()>& offersSeat);

// Sets QT_IM_MODULE to the compose input method where `needsSeatlessInputMethod` says so;
// before the QApplication is made. Programs the application starts inherit it, which keeps
// them from the same crash on that compositor.
void chooseInputMethodForCompositor(int argc, char** argv);

}  // namespace zt::host
