#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace zt::host::test {

// A tool that hangs with a child of its own: started, it starts a `sleep`, writes its own pid
// and the child's into a file beside it, and waits for the child.
class HungTool {
 public:
  explicit HungTool(const QString& name);
  QString path() const;
  // The tool's and its child's pids once it wrote them (0 until then).
  qint64 toolPid() const;
  qint64 childPid() const;

 private:
  QList<qint64> pids() const;
  QTemporaryDir dir_;
  QString name_;
};

// The live processes of the process group `group` (zombies left out), found through /proc.
QList<qint64> processGroupMembers(qint64 group);

// Whether the process has ended (gone, or a zombie waiting to be reaped); waits up to `ms`.
bool processEnds(qint64 pid, int ms = 3000);

}  // namespace zt::host::test
