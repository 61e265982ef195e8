#pragma once

#include <QFile>
#include <QMap>
#include <QPromise>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

#include "features/tools/services/tools_core.h"
#include "features/tools/services/tools_desktop.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "shared/utils/file_picker.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"
#include "support/fake_privileged_runner.h"

namespace zt::app::tools::testing {

// A pending answer that the test completes.
template <typename T>
struct Held {
  std::shared_ptr<QPromise<T>> promise = std::make_shared<QPromise<T>>();
  QFuture<T> start() {
    promise = std::make_shared<QPromise<T>>();
    promise->start();
    return promise->future();
  }
  void answer(T value) {
    promise->addResult(std::move(value));
    promise->finish();
  }
  void fail(const char* message) {
    promise->setException(std::make_exception_ptr(std::runtime_error(message)));
    promise->finish();
  }
  template <typename E>
  void failWith(E error) {
    promise->setException(std::make_exception_ptr(std::move(error)));
    promise->finish();
  }
};

// The core's file operations, each held until the test answers; the calls are recorded.
class FakeToolsCore final : public ToolsCore {
 public:
  QFuture<ChecksumResultData> computeFileChecksums(const QString& path) override {
    checksumPaths << path;
    return checksum.start();
  }
  QFuture<EncryptResultData> encryptFile(const QString& input, const QString& output,
                                         const QString& password) override {
    calls << QStringList{QStringLiteral("encrypt"), input, output, password};
    return encrypted.start();
  }
  QFuture<DecryptResultData> decryptFile(const QString& input, const QString& output,
                                         const QString& password) override {
    calls << QStringList{QStringLiteral("decrypt"), input, output, password};
    return decrypted.start();
  }
  QFuture<ShredResultData> shredFiles(const QStringList& paths, quint32 passes) override {
    shredPaths = paths;
    shredPasses = passes;
    return shredded.start();
  }
  // The startup items answer at once; a switch answers `switchAnswer`.
  QFuture<QList<StartupItemData>> getStartupItems() override { return readyFuture(startupItems); }
  QFuture<bool> setStartupItemEnabled(const QString& path, bool enabled) override {
    switches << std::make_pair(path, enabled);
    return readyFuture(switchAnswer);
  }

  QStringList checksumPaths;
  QList<QStringList> calls;
  QStringList shredPaths;
  quint32 shredPasses = 0;
  Held<ChecksumResultData> checksum;
  Held<EncryptResultData> encrypted;
  Held<DecryptResultData> decrypted;
  Held<ShredResultData> shredded;
  QList<StartupItemData> startupItems;
  QList<std::pair<QString, bool>> switches;
  bool switchAnswer = true;
};

// Records what the tools hand to the desktop; notifications are worded in English.
class RecordingDesktop final : public ToolsDesktop {
 public:
  void copy(const QString& text) override { copied << text; }
  void reveal(const QString& path) override { revealed << path; }
  void notifySuccess(Text text) override { successes << text(english()); }
  void notifyError(Text text) override { errors << text(english()); }
  static const AppLocalizations& english() {
    static const std::unique_ptr<AppLocalizations> catalogue =
        lookupAppLocalizations(QStringLiteral("en"));
    return *catalogue;
  }

  QStringList copied;
  QStringList revealed;
  QStringList successes;
  QStringList errors;
};

// Answers every chooser with what the test put in.
class ScriptedChooser final : public FileChooser {
 public:
  void pickFile(const QString& prompt, PathAnswer answer) override {
    prompts << prompt;
    answer(file);
  }
  void pickFolder(const QString& prompt, PathAnswer answer) override {
    prompts << prompt;
    answer(folder);
  }
  void pickFiles(const QString& prompt, PathsAnswer answer) override {
    prompts << prompt;
    answer(files);
  }
  void pickSaveFile(const QString&, const QString&, PathAnswer answer) override {
    answer(std::nullopt);
  }
  void pickFileOfType(const QString&, const QString&, const QString&, PathAnswer answer) override {
    answer(std::nullopt);
  }

  QStringList prompts;
  std::optional<QString> file;
  std::optional<QString> folder;
  QStringList files;
};

using app::testing::FakePrivilegedRunner;

// Answers each program with a recorded outcome (a program not started when none is set)
// and records every call with its time limit.
class RecordedRunner final : public ProgramRunner {
 public:
  QFuture<std::optional<QString>> run(const QString& program,
                                      const QStringList& arguments) override {
    const ProgramOutcome outcome = answer(program, arguments, 0);
    return QtFuture::makeReadyFuture(outcome.succeeded() ? std::optional<QString>(outcome.output)
                                                         : std::nullopt);
  }
  QFuture<ProgramOutcome> execute(const QString& program, const QStringList& arguments,
                                  int timeLimitMs) override {
    return QtFuture::makeReadyFuture(answer(program, arguments, timeLimitMs));
  }

  QMap<QString, ProgramOutcome> outcomes;
  QStringList calls;
  QList<int> limits;

 private:
  ProgramOutcome answer(const QString& program, const QStringList& arguments, int limit) {
    calls << (QStringList{program} + arguments).join(QLatin1Char('|'));
    limits << limit;
    return outcomes.value(program);
  }
};

}  // namespace zt::app::tools::testing
