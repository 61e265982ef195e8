#include "core/data_folder/tarvo_data_dir.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace zt::app {
namespace {

struct DataDirState {
  std::optional<QString> base;
  QFuture<void> quarantineMoved = QtFuture::makeReadyFuture();
};

DataDirState& state() {
  static DataDirState instance;
  return instance;
}

std::optional<QString> inBase(const QString& name) {
  if (!state().base) return std::nullopt;
  return *state().base + QLatin1Char('/') + name;
}

// The folder an XDG variable names, else the default below HOME; absent without either.
std::optional<QString> xdgFolder(const char* variable, const QString& homeRelative) {
  const QString named = qEnvironmentVariable(variable);
  if (QDir::isAbsolutePath(named)) return QDir::cleanPath(named);
  const QString home = qEnvironmentVariable("HOME");
  if (home.isEmpty()) return std::nullopt;
  return QDir::cleanPath(home + QLatin1Char('/') + homeRelative);
}

}  // namespace

std::optional<QString> TarvoDataDir::base() { return state().base; }
void TarvoDataDir::setBase(std::optional<QString> base) { state().base = std::move(base); }

std::optional<QString> TarvoDataDir::logsDir() { return inBase(QStringLiteral("app_logs")); }
std::optional<QString> TarvoDataDir::quarantineDir() {
  return inBase(QStringLiteral("quarantine"));
}
std::optional<QString> TarvoDataDir::missionRecordPath() {
  return inBase(QStringLiteral("mission_record.json"));
}

QFuture<void> TarvoDataDir::quarantineMoved() { return state().quarantineMoved; }

void TarvoDataDir::quarantineMoveStarted(const QFuture<void>& move) {
  // Success and failure both end in plain completion: readers only wait for the move.
  state().quarantineMoved = QFuture<void>(move).then([](QFuture<void> finished) {
    try {
      finished.waitForFinished();
    } catch (...) {
    }
  });
}

std::optional<QString> TarvoDataDir::restrictToUser(const QString& path) {
  if (!QFileInfo(path).isDir()) return QStringLiteral("no folder at ") + path;
  if (::chmod(QFile::encodeName(path).constData(), S_IRWXU) == 0) return std::nullopt;
  return QString::fromLocal8Bit(std::strerror(errno));
}

std::optional<QString> TarvoDataDir::makePrivateFolder(const QString& path) {
  if (!QDir().mkpath(path)) return QStringLiteral("could not create ") + path;
  return restrictToUser(path);
}

std::optional<QString> linuxDataFolder() {
  const auto data = xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
  if (!data) return std::nullopt;
  return *data + QStringLiteral("/zelmor_tarvo");
}

std::optional<QString> userStateLogsFolder() {
  const auto stateHome = xdgFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
  if (!stateHome) return std::nullopt;
  return *stateHome + QStringLiteral("/zelmor_tarvo/logs");
}

}  // namespace zt::app
