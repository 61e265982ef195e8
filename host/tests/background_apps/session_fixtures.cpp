#include "background_apps/session_fixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace zt::host::test {

namespace {

QByteArray environFor(const QString& display, const QString& cgroup) {
  QStringList entries{QStringLiteral("HOME=/home/u")};
  if (display == QLatin1String("x11") || display == QLatin1String("wayland"))
    entries.append(QStringLiteral("DISPLAY=:0"));
  else if (display.startsWith(QLatin1Char(':')))
    entries.append(QStringLiteral("DISPLAY=") + display);
  if (display == QLatin1String("wayland"))
    entries.append(QStringLiteral("WAYLAND_DISPLAY=wayland-0"));
  // pam_systemd names the login session in the environment of the programs it starts;
  // without systemd's groups ("-") elogind does, as "c2".
  static const QRegularExpression scope(QStringLiteral("/session-([^/]+)\\.scope$"));
  if (const QRegularExpressionMatch match = scope.match(cgroup); match.hasMatch())
    entries.append(QStringLiteral("XDG_SESSION_ID=") + match.captured(1));
  else if (cgroup == QLatin1String("-") && display != QLatin1String("-"))
    entries.append(QStringLiteral("XDG_SESSION_ID=c2"));
  return environOf(entries);
}

}  // namespace

QByteArray environOf(const QStringList& entries) {
  QByteArray environ;
  for (const QString& entry : entries) environ += entry.toUtf8() + '\0';
  return environ;
}

ProcTree::ProcTree() { write(QStringLiteral("stat"), "cpu  1 2 3\nbtime 1700000000\n"); }

void ProcTree::addProcess(qint64 pid, const QString& comm, qint64 ppid, int tty, uint uid,
                          const QByteArray& environ, const QString& exe, qint64 rssKiB,
                          qint64 cpuTicks, qint64 startTicks, const QString& cgroup) {
  const QString dir = QString::number(pid);
  removeProcess(pid);
  QStringList fields(44, QStringLiteral("0"));
  fields[0] = QStringLiteral("S");
  fields[1] = QString::number(ppid);
  fields[4] = QString::number(tty);
  fields[11] = QString::number(cpuTicks);
  fields[19] = QString::number(startTicks);
  write(dir + QStringLiteral("/stat"),
        (QString::number(pid) + QStringLiteral(" (") + comm + QStringLiteral(") ") +
         fields.join(QLatin1Char(' ')) + QLatin1Char('\n'))
            .toUtf8());
  write(dir + QStringLiteral("/status"),
        QStringLiteral("Name:\t%1\nUid:\t%2\t%2\t%2\t%2\nVmRSS:\t %3 kB\n")
            .arg(comm)
            .arg(uid)
            .arg(rssKiB)
            .toUtf8());
  write(dir + QStringLiteral("/environ"), environ);
  if (!cgroup.isEmpty()) write(dir + QStringLiteral("/cgroup"), "0::" + cgroup.toUtf8() + "\n");
  if (!exe.isEmpty()) QFile::link(exe, root_.filePath(dir + QStringLiteral("/exe")));
}

void ProcTree::removeProcess(qint64 pid) {
  QDir(root_.filePath(QString::number(pid))).removeRecursively();
}

void ProcTree::setCpu(qint64 pid, qint64 cpuTicks, int threads) {
  const QString path = root_.filePath(QString::number(pid) + QStringLiteral("/stat"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  const QByteArray stat = file.readAll();
  file.close();
  const qsizetype close = stat.lastIndexOf(')');
  QList<QByteArray> fields = stat.mid(close + 2).trimmed().split(' ');
  fields[11] = QByteArray::number(cpuTicks);
  fields[17] = QByteArray::number(threads);
  write(QString::number(pid) + QStringLiteral("/stat"),
        stat.left(close + 2) + fields.join(' ') + '\n');
}

void ProcTree::addRecorded(const QString& name) {
  const QString text = QString::fromUtf8(
      readFixture(QStringLiteral("background_apps/") + name + QStringLiteral(".proc")));
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    QStringList f = line.split(QLatin1Char('|'));
    for (QString& field : f) field = field.trimmed();
    if (f.size() != 10) {
      ADD_FAILURE() << "bad fixture line: " << line.toStdString();
      continue;
    }
    const QString exe = f[5] == QLatin1String("-") ? QString() : f[5];
    const QString cgroup = f[7] == QLatin1String("-") ? QString() : f[7];
    addProcess(f[0].toLongLong(), f[6], f[1].toLongLong(), f[3].toInt(), f[2].toUInt(),
               environFor(f[4], f[7]), exe, f[8].toLongLong(), 100, f[9].toLongLong(), cgroup);
  }
}

void ProcTree::write(const QString& relative, const QByteArray& content) {
  const QString path = root_.filePath(relative);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(content);
}

void answerRecordedXprop(FakeCommandRunner& runner, const QString& name, const QString& xprop) {
  const QString text = QString::fromUtf8(
      readFixture(QStringLiteral("background_apps/") + name + QStringLiteral(".xprop")));
  QStringList arguments;
  int exitCode = 0;
  QByteArray output;
  const auto flush = [&] {
    if (!arguments.isEmpty())
      runner.answer(xprop, arguments, FakeCommandRunner::exited(exitCode, output));
  };
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1String("$ "))) {
      flush();
      QString call = line.mid(2);
      const qsizetype status = call.indexOf(QLatin1String(" => exit "));
      exitCode = status < 0 ? 0 : call.mid(status + 9).toInt();
      if (status >= 0) call.truncate(status);
      arguments = call.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      output.clear();
    } else if (!arguments.isEmpty() && !line.isEmpty()) {
      output += line.toUtf8() + '\n';
    }
  }
  flush();
}

QProcessEnvironment sessionEnvironment(const QString& kind) {
  QProcessEnvironment environment;
  environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/u"));
  if (kind == QLatin1String("none")) return environment;
  environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
  const bool wayland = kind != QLatin1String("x11");
  environment.insert(QStringLiteral("XDG_SESSION_TYPE"),
                     wayland ? QStringLiteral("wayland") : QStringLiteral("x11"));
  if (kind == QLatin1String("wayland"))
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
  return environment;
}

}  // namespace zt::host::test
