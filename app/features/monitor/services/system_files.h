#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zt::app::monitor {

// The kernel's text files under /proc and /sys, read below a root: "/" on the machine, a
// fixture tree in tests.
class SystemFiles {
 public:
  explicit SystemFiles(QString root = QStringLiteral("/")) : root_(std::move(root)) {}

  // The file's text, none when it cannot be read.
  std::optional<QString> read(const QString& path) const;
  // The trimmed text of a one-value file.
  std::optional<QString> value(const QString& path) const;
  std::optional<qint64> number(const QString& path) const;
  // The names in a folder, sorted; empty when it cannot be listed.
  QStringList entries(const QString& folder) const;
  bool exists(const QString& path) const;

 private:
  QString at(const QString& path) const;
  QString root_;
};

// The kernel's folders of graphics cards and of power supplies (batteries, adapters).
inline const QString kDrmFolder = QStringLiteral("/sys/class/drm");
inline const QString kPowerSupplyFolder = QStringLiteral("/sys/class/power_supply");

// A graphics card's folder under /sys/class/drm ("card0"), not one of its connectors
// ("card0-DP-1").
bool isDrmCard(const QString& name);

}  // namespace zt::app::monitor
