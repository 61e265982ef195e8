#pragma once

#include <QFuture>
#include <QString>
#include <optional>

namespace zt::app {

// The application's one data folder and the places inside it. The base is set once by the
// start sequence; without it every place is absent.
class TarvoDataDir {
 public:
  static std::optional<QString> base();
  static void setBase(std::optional<QString> base);

  static std::optional<QString> logsDir();            // base/app_logs
  static std::optional<QString> quarantineDir();      // base/quarantine
  static std::optional<QString> missionRecordPath();  // base/mission_record.json

  // Readers of the quarantine wait for this before listing it; it never fails.
  static QFuture<void> quarantineMoved();
  static void quarantineMoveStarted(const QFuture<void>& move);

  // Makes an existing folder owner-only (0700). Nothing on success, otherwise the reason.
  static std::optional<QString> restrictToUser(const QString& path);
  // Makes the folder with its parents when it is missing and leaves it owner-only (0700),
  // also when an earlier start made it open to others. Nothing on success, else the reason.
  static std::optional<QString> makePrivateFolder(const QString& path);
};

// The data folder on Linux: $XDG_DATA_HOME/zelmor_tarvo, else ~/.local/share/zelmor_tarvo;
// absent when neither variable names a folder.
std::optional<QString> linuxDataFolder();

// A per-user folder for logs written before (or without) a data folder:
// $XDG_STATE_HOME/zelmor_tarvo/logs, else ~/.local/state/zelmor_tarvo/logs.
std::optional<QString> userStateLogsFolder();

}  // namespace zt::app
