#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace zt::zmkit {

// The application's XDG autostart entry, the one file that starts it at login on Linux.
// App's start-at-login switch and the host's login-item channel both go through here, so
// they always agree on the file and on whether it is on, and never leave two entries.
class XdgAutostartEntry {
 public:
  static inline const QString kFileName = QStringLiteral("zelmor_tarvo.zelmor_tarvo.desktop");

  enum class State { on, off, unreadable };

  // The entry of `program` inside $XDG_CONFIG_HOME/autostart (an absolute XDG_CONFIG_HOME,
  // else ~/.config of HOME, else of USERPROFILE). The program is APPIMAGE when set, else
  // the executable. Without any home folder the path is empty and nothing is written.
  static XdgAutostartEntry forProcess(const QProcessEnvironment& environment,
                                      const QString& executable);
  XdgAutostartEntry(QString path, QString program);

  const QString& path() const { return path_; }
  const QString& program() const { return program_; }

  // On when the file starts this program and the desktop has not switched it off
  // (Hidden=true, X-GNOME-Autostart-enabled=false); off without a file.
  State state() const;
  // Each answers an error text, empty on success. Writing replaces an existing file.
  QString write() const;
  QString remove() const;

  // The entry's text, and the program as the Exec= line writes it.
  static QString text(const QString& program);
  static QString quotedProgram(const QString& program);

 private:
  QString path_;
  QString program_;
};

}  // namespace zt::zmkit
