#pragma once

// Stand-ins for crontab, launchctl, systemctl and powershell: shell scripts in a
// temporary folder put first on PATH. Each appends its arguments to a log, one call per
// line with the arguments separated by "|"; the crontab keeps its table in a file.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace zt::app::tools::testing {

class FakePrograms {
 public:
  FakePrograms() : savedPath_(qgetenv("PATH")) {
    qputenv("PATH", QFile::encodeName(folder_.path()) + ":" + savedPath_);
    writeProgram("crontab",
                 "if [ \"$1\" = \"-l\" ]; then\n"
                 "  [ -f \"$DIR/table\" ] || { echo 'no crontab for user' >&2; exit 1; }\n"
                 "  cat \"$DIR/table\"\n"
                 "else\n"
                 "  [ -f \"$DIR/refuse\" ] && { cat \"$DIR/refuse\" >&2; exit 1; }\n"
                 "  cp \"$1\" \"$DIR/table\"\n"
                 "fi\n");
    writeProgram(
        "systemctl",
        "case \"$2\" in\n"
        "  list-units) [ -f \"$DIR/timers\" ] && cat \"$DIR/timers\";;\n"
        "  cat) [ -f \"$DIR/units/$4\" ] || { echo \"No files found for $4.\" >&2; exit 1; }\n"
        "       cat \"$DIR/units/$4\";;\n"
        "esac\n"
        "exit 0\n");
    writeProgram("launchctl", "exit 0\n");
    writeProgram("loginshell",
                 "printf 'HOME=/home/ada\\nLANG=en_GB.UTF-8\\nPATH=/usr/local/bin:/usr/bin:/bin::"
                 "/home/ada/.cargo/bin\\nEDITOR=vim\\nGREETING=first line\\nsecond line\\n"
                 "SHELL=/bin/bash\\nXDG_DATA_DIRS=/usr/share:/usr/local/share\\n'\n");
    writeProgram("powershell",
                 "[ -f \"$DIR/ps-error\" ] && { cat \"$DIR/ps-error\" >&2; exit 1; }\nexit 0\n");
  }
  ~FakePrograms() { qputenv("PATH", savedPath_); }

  void setCrontab(const QByteArray& table) { write("table", table); }
  void removeCrontab() { QFile::remove(path("table")); }
  QByteArray crontab() const { return read("table"); }
  void setTimers(const QByteArray& listing) { write("timers", listing); }
  // The units `systemctl cat` prints: every file of a folder, under its own name.
  void setUnits(const QString& folder) {
    QDir().mkpath(path("units"));
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
      QFile::copy(QDir(folder).filePath(name), QDir(path("units")).filePath(name));
    }
  }
  void refuseInstall(const QByteArray& message) { write("refuse", message); }
  void failPowershell(const QByteArray& message) { write("ps-error", message); }
  // Every call so far, as "program|arg|arg".
  QStringList calls() const {
    QStringList lines = QString::fromUtf8(read("calls")).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
  }
  void clearCalls() { QFile::remove(path("calls")); }
  // The stand-in login shell, which prints a fixed environment.
  QString loginShell() const { return path("loginshell"); }

 private:
  QString path(const char* name) const {
    return QDir(folder_.path()).filePath(QString::fromLatin1(name));
  }
  void write(const char* name, const QByteArray& content) {
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly)) file.write(content);
  }
  QByteArray read(const char* name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void writeProgram(const char* name, const QByteArray& body) {
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write("#!/bin/sh\nDIR='" + QFile::encodeName(folder_.path()) + "'\n");
    file.write(
        "{ printf '%s' '" + QByteArray(name) +
        "'; for a in \"$@\"; do printf '|%s' \"$a\"; done; printf '\\n'; } >> \"$DIR/calls\"\n");
    file.write(body);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  QTemporaryDir folder_;
  QByteArray savedPath_;
};

}  // namespace zt::app::tools::testing
