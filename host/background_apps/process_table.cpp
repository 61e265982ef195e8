#include "background_apps/process_table.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <optional>

namespace zt::host {

namespace {

std::optional<QByteArray> readAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

double bootTimeSeconds(const QString& root) {
  const auto stat = readAll(root + QStringLiteral("/stat"));
  if (!stat) return 0;
  for (const QByteArray& line : stat->split('\n')) {
    if (line.startsWith("btime ")) return line.mid(6).trimmed().toDouble();
  }
  return 0;
}

qint64 statusKiB(const QByteArray& status, const char* key) {
  for (const QByteArray& line : status.split('\n')) {
    if (line.startsWith(key)) {
      const QList<QByteArray> parts = line.mid(qstrlen(key)).simplified().split(' ');
      return parts.isEmpty() ? 0 : parts.first().toLongLong();
    }
  }
  return 0;
}

uint statusUid(const QByteArray& status) {
  for (const QByteArray& line : status.split('\n')) {
    if (line.startsWith("Uid:")) {
      const QList<QByteArray> parts = line.mid(4).simplified().split(' ');
      return parts.isEmpty() ? 0 : parts.first().toUInt();
    }
  }
  return 0;
}

// The control group that systemd placed the process in: the unified hierarchy's line of
// /proc/<pid>/cgroup ("0::/user.slice/…"), or, where that hierarchy holds nothing, systemd's
// own named hierarchy ("1:name=systemd:/user.slice/…").
QString systemdCgroup(const QByteArray& cgroups) {
  QString named;
  for (const QByteArray& line : cgroups.split('\n')) {
    const QByteArray path = line.mid(line.indexOf(':', line.indexOf(':') + 1) + 1).trimmed();
    if (line.startsWith("0::") && path != "/") return QString::fromUtf8(path);
    if (line.contains(":name=systemd:")) named = QString::fromUtf8(path);
  }
  return named;
}

// One variable of a process environment ("" when unset).
QString environmentValue(const QByteArray& environ, const QByteArray& name) {
  const QByteArray prefix = name + '=';
  for (const QByteArray& entry : environ.split('\0')) {
    if (entry.startsWith(prefix)) return QString::fromUtf8(entry.mid(prefix.size()));
  }
  return {};
}

// The kernel keeps only the first 15 bytes of a program's name. Where those begin the
// executable's own file name, that file name is the whole one ("evolution-alarm" is
// evolution-alarm-notify); any other name is kept as the kernel gives it.
QString wholeProgramName(const QByteArray& kernelName, const QString& executablePath) {
  constexpr qsizetype kKernelNameBytes = 15;
  QByteArray file = QFile::encodeName(QFileInfo(executablePath).fileName());
  if (file.endsWith(" (deleted)")) file.chop(qstrlen(" (deleted)"));
  const bool cut = kernelName.size() == kKernelNameBytes && file.size() > kKernelNameBytes &&
                   file.startsWith(kernelName);
  return QString::fromUtf8(cut ? file : kernelName);
}

}  // namespace

ProcFsProcessTable::ProcFsProcessTable(QString root, long clockTicks,
                                       std::function<double()> nowSeconds,
                                       std::function<double()> steadySeconds)
    : root_(std::move(root)),
      clockTicks_(clockTicks > 0 ? clockTicks : sysconf(_SC_CLK_TCK)),
      nowSeconds_(nowSeconds ? std::move(nowSeconds)
                             : [] { return QDateTime::currentMSecsSinceEpoch() / 1000.0; }),
      steadySeconds_(steadySeconds ? std::move(steadySeconds) : [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
      }) {}

QList<ProcessInfo> ProcFsProcessTable::processes() {
  const double bootTime = bootTimeSeconds(root_);
  const double now = nowSeconds_();
  QList<ProcessInfo> list;
  const QStringList entries = QDir(root_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& entry : entries) {
    bool numeric = false;
    entry.toLongLong(&numeric);
    if (!numeric) continue;
    if (auto info = readProcess(entry, bootTime, now)) list.append(*info);
  }
  std::sort(list.begin(), list.end(),
            [](const ProcessInfo& a, const ProcessInfo& b) { return a.pid < b.pid; });
  return list;
}

std::optional<ProcessInfo> ProcFsProcessTable::readProcess(const QString& pidText, double bootTime,
                                                           double now) {
  const QString folder = root_ + QLatin1Char('/') + pidText;
  const double readAt = steadySeconds_();
  const auto stat = readAll(folder + QStringLiteral("/stat"));
  const auto status = readAll(folder + QStringLiteral("/status"));
  if (!stat || !status) return std::nullopt;
  // "pid (comm) state ppid ..." — the name may hold spaces and parentheses, so the fields
  // are counted from the last ')'.
  const qsizetype open = stat->indexOf('('), close = stat->lastIndexOf(')');
  if (open < 0 || close < open) return std::nullopt;
  const QList<QByteArray> fields = stat->mid(close + 2).simplified().split(' ');
  if (fields.size() < 20) return std::nullopt;

  ProcessInfo info;
  info.pid = pidText.toLongLong();
  info.parentPid = fields.at(1).toLongLong();
  info.hasTerminal = fields.at(4).toLongLong() != 0;
  info.uid = statusUid(*status);
  info.residentBytes = statusKiB(*status, "VmRSS:") * 1024;
  info.executablePath = QFileInfo(folder + QStringLiteral("/exe")).symLinkTarget();
  info.name = wholeProgramName(stat->mid(open + 1, close - open - 1), info.executablePath);
  const QByteArray environ = readAll(folder + QStringLiteral("/environ")).value_or(QByteArray());
  info.display = environmentValue(environ, "DISPLAY");
  info.waylandDisplay = environmentValue(environ, "WAYLAND_DISPLAY");
  info.sessionId = environmentValue(environ, "XDG_SESSION_ID");
  info.cgroup = systemdCgroup(readAll(folder + QStringLiteral("/cgroup")).value_or(QByteArray()));
  info.startTicks = fields.at(19).toULongLong();

  info.cpuSeconds = (fields.at(11).toDouble() + fields.at(12).toDouble()) / clockTicks_;
  info.threads = fields.at(17).toInt();
  info.readAtSeconds = readAt;
  const double started = bootTime + fields.at(19).toDouble() / clockTicks_;
  if (bootTime > 0 && now > started) info.uptimeSeconds = now - started;
  return info;
}

}  // namespace zt::host
