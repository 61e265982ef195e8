#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>
#include <optional>

namespace zt::app {

// The system's start time, computed once when the window is ready: now minus the uptime the
// core library reports. None while waiting or when the core cannot answer.
class BootTimeProvider : public QObject {
  Q_OBJECT

 public:
  // Reads the uptime in seconds; none on failure.
  using UptimeReader = std::function<std::optional<qint64>()>;

  explicit BootTimeProvider(UptimeReader reader, QObject* parent = nullptr);
  static BootTimeProvider& shared();

  std::optional<QDateTime> bootTime() const { return m_bootTime; }
  // Reads the uptime once; later calls do nothing.
  void resolve();

 signals:
  void changed();

 private:
  UptimeReader m_reader;
  bool m_resolved = false;
  std::optional<QDateTime> m_bootTime;
};

}  // namespace zt::app
