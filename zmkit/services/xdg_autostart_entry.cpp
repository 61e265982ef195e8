#include "services/xdg_autostart_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

namespace zt::zmkit {
namespace {

QString homeOf(const QProcessEnvironment& environment) {
  const QString home = environment.value(QStringLiteral("HOME"));
  return home.isEmpty() ? environment.value(QStringLiteral("USERPROFILE")) : home;
}

QString configHomeOf(const QProcessEnvironment& environment) {
  const QString config = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules say.
  if (!config.isEmpty() && QDir::isAbsolutePath(config)) return config;
  const QString home = homeOf(environment);
  return home.isEmpty() ? QString() : home + QStringLiteral("/.config");
}

}  // namespace

XdgAutostartEntry XdgAutostartEntry::forProcess(const QProcessEnvironment& environment,
                                                const QString& executable) {
  const QString config = configHomeOf(environment);
  const QString image = environment.value(QStringLiteral("APPIMAGE"));
  return XdgAutostartEntry(
      config.isEmpty() ? QString() : config + QStringLiteral("/autostart/") + kFileName,
      image.isEmpty() ? executable : image);
}

XdgAutostartEntry::XdgAutostartEntry(QString path, QString program)
    : path_(std::move(path)), program_(std::move(program)) {}

QString XdgAutostartEntry::quotedProgram(const QString& program) {
  QString text = program;
  text.replace(QLatin1Char('%'), QStringLiteral("%%"));
  static const QString kReserved = QStringLiteral("\"'\\><~|&;$*?#()`");
  const bool needsQuotes = std::any_of(
      text.cbegin(), text.cend(), [](QChar c) { return c.isSpace() || kReserved.contains(c); });
  if (!needsQuotes) return text;
  QString escaped;
  for (QChar c : text) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
        c == QLatin1Char('\\')) {
      escaped += QLatin1Char('\\');
    }
    escaped += c;
  }
  // The value is itself a desktop-entry string, in which a backslash is written twice.
  QString quoted = QLatin1Char('"') + escaped + QLatin1Char('"');
  quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  return quoted;
}

QString XdgAutostartEntry::text(const QString& program) {
  // The installed icon is named by the application's desktop id (the build's).
  return QStringLiteral("[Desktop Entry]\nType=Application\nName=Zelmor Tarvo\nExec=") +
         quotedProgram(program) + QStringLiteral("\nIcon=" ZT_DESKTOP_ID) +
         QStringLiteral("\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
}

XdgAutostartEntry::State XdgAutostartEntry::state() const {
  if (path_.isEmpty()) return State::unreadable;
  QFile file(path_);
  if (!file.exists()) return State::off;
  if (!file.open(QIODevice::ReadOnly)) return State::unreadable;
  QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  for (QString& line : lines) line = line.trimmed();
  const bool launches = lines.contains(QStringLiteral("Exec=") + quotedProgram(program_));
  const bool hidden = lines.contains(QStringLiteral("Hidden=true")) ||
                      lines.contains(QStringLiteral("X-GNOME-Autostart-enabled=false"));
  return launches && !hidden ? State::on : State::off;
}

QString XdgAutostartEntry::write() const {
  if (path_.isEmpty()) return QStringLiteral("No home folder to keep the autostart entry in");
  if (program_.isEmpty()) return QStringLiteral("The application's executable is unknown");
  const QString folder = QFileInfo(path_).absolutePath();
  if (!QDir().mkpath(folder)) return QStringLiteral("Cannot create ") + folder;
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  file.write(text(program_).toUtf8());
  if (!file.commit()) return file.errorString();
  return QString();
}

QString XdgAutostartEntry::remove() const {
  if (path_.isEmpty()) return QString();
  QFile file(path_);
  if (!file.exists() || file.remove()) return QString();
  return file.errorString();
}

}  // namespace zt::zmkit
