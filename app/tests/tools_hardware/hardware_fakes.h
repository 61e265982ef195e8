#pragma once

#include <QFile>
#include <QMap>
#include <QPromise>
#include <QStringList>
#include <memory>

#include "l10n/app_localizations.h"
#include "shared/utils/program_runner.h"

namespace zt::app::tools::testing {

inline const AppLocalizations& english() {
  static const std::unique_ptr<AppLocalizations> catalogue =
      lookupAppLocalizations(QStringLiteral("en"));
  return *catalogue;
}

// A recorded output of the hardware tools' fixtures.
inline QString fixture(const char* name) {
  QFile file(QStringLiteral(ZT_FIXTURES_DIR "/tools_hardware/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline ProgramOutcome exited(int code, QString output, QString error = {}) {
  ProgramOutcome outcome;
  outcome.started = true;
  outcome.exitCode = code;
  outcome.output = std::move(output);
  outcome.errorOutput = std::move(error);
  return outcome;
}

// Answers each call by its whole command line ("program|arg|arg"), else by its program
// alone, else as a program that is not installed; records the calls. With `hold` set the
// answers wait until release().
class ScriptedRunner final : public ProgramRunner {
 public:
  QFuture<std::optional<QString>> run(const QString& program,
                                      const QStringList& arguments) override {
    const ProgramOutcome outcome = answer(program, arguments);
    return QtFuture::makeReadyFuture(outcome.succeeded() ? std::optional<QString>(outcome.output)
                                                         : std::nullopt);
  }
  QFuture<ProgramOutcome> execute(const QString& program, const QStringList& arguments,
                                  int) override {
    const ProgramOutcome outcome = answer(program, arguments);
    if (!hold) return QtFuture::makeReadyFuture(outcome);
    auto promise = std::make_shared<QPromise<ProgramOutcome>>();
    promise->start();
    held.append({promise, outcome});
    return promise->future();
  }
  void release() {
    for (auto& [promise, outcome] : held) {
      promise->addResult(outcome);
      promise->finish();
    }
    held.clear();
  }

  QMap<QString, ProgramOutcome> outcomes;
  QStringList calls;
  bool hold = false;
  QList<QPair<std::shared_ptr<QPromise<ProgramOutcome>>, ProgramOutcome>> held;

 private:
  ProgramOutcome answer(const QString& program, const QStringList& arguments) {
    const QString line = (QStringList{program} + arguments).join(QLatin1Char('|'));
    calls << line;
    if (outcomes.contains(line)) return outcomes.value(line);
    if (outcomes.contains(program)) return outcomes.value(program);
    ProgramOutcome missing;
    missing.errorOutput = QStringLiteral("No such file or directory");
    return missing;
  }
};

}  // namespace zt::app::tools::testing
