#include "support/hung_tool.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace zt::host::test {

HungTool::HungTool(const QString& name) : name_(name) {
  QFile script(path());
  EXPECT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("#!/bin/sh\nsleep 300 &\necho $$ $! > \"$0.pids\"\nwait\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString HungTool::path() const { return dir_.filePath(name_); }

QList<qint64> HungTool::pids() const {
  QFile file(path() + QStringLiteral(".pids"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QList<qint64> pids;
  for (const QByteArray& word : file.readAll().simplified().split(' '))
    pids.append(word.toLongLong());
  return pids.size() == 2 ? pids : QList<qint64>();
}

qint64 HungTool::toolPid() const { return pids().value(0); }
qint64 HungTool::childPid() const { return pids().value(1); }

QList<qint64> processGroupMembers(qint64 group) {
  QList<qint64> members;
  for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const qint64 pid = name.toLongLong(&number);
    if (!number) continue;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0) continue;
    // After the name: state, parent, process group.
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (fields.size() < 3 || fields.at(0) == "Z") continue;
    if (fields.at(2).toLongLong() == group) members.append(pid);
  }
  return members;
}

bool processEnds(qint64 pid, int ms) {
  QElapsedTimer clock;
  clock.start();
  do {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0 || text.mid(close + 2, 1) == "Z") return true;
    QThread::msleep(20);
  } while (clock.elapsed() < ms);
  return false;
}

}  // namespace zt::host::test
