#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPromise>
#include <QTemporaryDir>
#include <memory>

#include "features/security/services/audit_feedback.h"
#include "features/security/services/probe_runner.h"
#include "shared/utils/loop_task.h"

namespace zt::app::security::testing {

inline ProbeResult exited(int code, const QString& output = {}) {
  ProbeResult result;
  result.outcome = ProbeResult::Outcome::finished;
  result.exitCode = code;
  result.output = output;
  return result;
}

inline ProbeResult outcome(ProbeResult::Outcome kind) {
  ProbeResult result;
  result.outcome = kind;
  return result;
}

// Recorded answers by command line ("ufw status"); a program it has no answer for is not
// installed.
class FakeProbeRunner final : public ProbeRunner {
 public:
  void answer(const QString& commandLine, ProbeResult result) { answers_[commandLine] = result; }
  // An answer to every command line that contains the text (a PowerShell script's cmdlet).
  void answerContaining(const QString& text, ProbeResult result) { partial_[text] = result; }

  QFuture<ProbeResult> run(const QString& program, const QStringList& arguments) override {
    const QString line = (QStringList{program} + arguments).join(u' ');
    calls << line;
    for (auto it = partial_.cbegin(); it != partial_.cend(); ++it) {
      if (line.contains(it.key())) return readyFuture(it.value());
    }
    return readyFuture(answers_.value(line, outcome(ProbeResult::Outcome::missing)));
  }

  QStringList calls;

 private:
  QHash<QString, ProbeResult> answers_;
  QHash<QString, ProbeResult> partial_;
};

// A system tree of files in a temporary folder.
class FixtureTree {
 public:
  void write(const QString& path, const QByteArray& text) {
    const QString full = dir_.filePath(path.mid(1));
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    file.open(QIODevice::WriteOnly);
    file.write(text);
  }
  // A path that exists but cannot be read as a file (also when the tests run as root).
  void makeUnreadable(const QString& path) { QDir().mkpath(dir_.filePath(path.mid(1))); }
  QString root() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

// Everything the audit reported, in order.
class FakeAuditFeedback final : public AuditFeedback {
 public:
  void addAuditActivity(int failed) override {
    events << QStringLiteral("activity %1").arg(failed);
  }
  void recordMissionAudit() override { events << QStringLiteral("mission"); }
  void updateSecurityHealth(int issues) override {
    events << QStringLiteral("health %1").arg(issues);
  }
  void playSound(AuditSound sound) override {
    events << (sound == AuditSound::sequenceClose ? QStringLiteral("sound close")
                                                  : QStringLiteral("sound attention"));
  }
  void notify(AuditToast kind, AuditToastText text) override {
    static const char* kNames[] = {"success", "warning", "error"};
    toasts.append(text);
    events << QStringLiteral("toast ") + QString::fromLatin1(kNames[static_cast<int>(kind)]);
  }
  void logError(const QString& message, const QString&) override { events << message; }

  QStringList events;
  QList<AuditToastText> toasts;
};

}  // namespace zt::app::security::testing
