#include "platform/wayland_input_method.h"

#include <wayland-client.h>

#include <QtGlobal>
#include <cstring>

namespace zt::host {
namespace {

constexpr char kInputMethodVariable[] = "QT_IM_MODULE";
constexpr char kComposeInputMethod[] = "compose";

void noteGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
  if (std::strcmp(interface, wl_seat_interface.name) == 0) *static_cast<bool*>(data) = true;
}

void forgetGlobal(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {noteGlobal, forgetGlobal};

}  // namespace

PlatformRequest PlatformRequest::ofProcess(int argc, char** argv) {
  PlatformRequest request;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      request.argument = argv[i + 1];
  }
  request.variable = qgetenv("QT_QPA_PLATFORM");
  request.waylandDisplay = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
  request.waylandSession = qgetenv("XDG_SESSION_TYPE") == "wayland";
  return request;
}

bool mayTakeWayland(const PlatformRequest& request) {
  const QByteArray asked = !request.argument.isEmpty() ? request.argument : request.variable;
  if (asked.isEmpty()) return request.waylandDisplay || request.waylandSession;
  for (const QByteArray& platform : asked.split(';')) {
    if (platform.trimmed().startsWith("wayland")) return true;
  }
  return false;
}

std::optional<bool> compositorOffersSeat() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return std::nullopt;
  bool seat = false;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &seat);
  // One round trip: the compositor announces every global before it answers it.
  const bool answered = wl_display_roundtrip(display) >= 0;
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  if (!answered) return std::nullopt;
  return seat;
}

bool needsSeatlessInputMethod(const PlatformRequest& request, const QByteArray& chosenInputMethod,
                              const std::function<std::optional<bool>()>& offersSeat) {
  if (!chosenInputMethod.isEmpty() || !mayTakeWayland(request)) return false;
  const std::optional<bool> seat = offersSeat();
  return seat.has_value() && !*seat;
}

void chooseInputMethodForCompositor(int argc, char** argv) {
  if (needsSeatlessInputMethod(PlatformRequest::ofProcess(argc, argv),
                               qgetenv(kInputMethodVariable), compositorOffersSeat))
    qputenv(kInputMethodVariable, kComposeInputMethod);
}

}  // namespace zt::host
