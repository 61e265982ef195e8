#include "core/shell/boot_time.h"

#include <algorithm>
#include <limits>

#include "bridge/api.h"
#include "core/shell/window_config.h"

namespace zt::app {

BootTimeProvider::BootTimeProvider(UptimeReader reader, QObject* parent)
    : QObject(parent), m_reader(std::move(reader)) {}

BootTimeProvider& BootTimeProvider::shared() {
  static auto* provider = [] {
    auto* p = new BootTimeProvider([]() -> std::optional<qint64> {
      try {
        const quint64 uptime = api::getSystemInfo().uptime();
        return static_cast<qint64>(std::min<quint64>(uptime, std::numeric_limits<qint64>::max()));
      } catch (...) {
        return std::nullopt;
      }
    });
    WindowConfig::whenReady(p, [p] { p->resolve(); });
    return p;
  }();
  return *provider;
}

void BootTimeProvider::resolve() {
  if (m_resolved) return;
  m_resolved = true;
  const std::optional<qint64> uptime = m_reader();
  if (!uptime || *uptime < 0) return;
  m_bootTime = QDateTime::currentDateTime().addSecs(-*uptime);
  emit changed();
}

}  // namespace zt::app
