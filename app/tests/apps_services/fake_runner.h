#pragma once

#include <QFuture>
#include <QHash>
#include <QStringList>
#include <functional>
#include <optional>

#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

namespace zt::app::apps::testing {

// Answers programs from recorded output, keyed by the program and its arguments joined by
// blanks; anything unrecorded answers as a failed run. Every call is kept.
class FakeProgramRunner : public ProgramRunner {
 public:
  QFuture<std::optional<QString>> run(const QString& program,
                                      const QStringList& arguments) override {
    const QString call = (QStringList{program} + arguments).join(u' ');
    calls.append(call);
    std::optional<QString> answer;
    if (answers.contains(call)) answer = answers.value(call);
    if (!answer && succeeding.contains(program)) answer = QString();
    if (onRun) onRun(program, arguments);
    return readyFuture(answer);
  }

  QHash<QString, QString> answers;
  QStringList calls;
  QStringList succeeding;  // programs that succeed with no output unless recorded otherwise
  std::function<void(const QString&, const QStringList&)> onRun;
};

}  // namespace zt::app::apps::testing
