#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace zt::app::monitor {

// An application that runs without a visible window, as the host listed it.
struct BackgroundApp {
  qint64 pid = 0;
  QString name;
  double cpuPercent = 0;
  qint64 memoryBytes = 0;
  bool isHidden = false;
  qint64 uptimeSeconds = 0;
  // It has a window to bring to the front (absent from the host's map: it may be tried).
  bool hasWindow = true;
  bool operator==(const BackgroundApp&) const = default;
};

// The application of one map of the host's answer. Absent or null keys take their
// defaults ("Unknown" for the name); a value of another type throws ChannelTypeError.
BackgroundApp backgroundAppFrom(const QVariantMap& map);

// The applications of the host's answer, largest memory first.
QList<BackgroundApp> backgroundAppsFrom(const QVariantList& maps);

// Memory above 500 MiB counts as high.
bool hasHighMemory(const BackgroundApp& app);

}  // namespace zt::app::monitor
