#include "features/tools/state/permissions_notifier.h"

#include <QFileInfo>
#include <QPointer>

#include "core/log/error_text.h"
#include "core/shell/services/tarvo_platform.h"
#include "l10n/app_localizations.h"
#include "services/privileged_launch.h"
#include "shared/utils/install_command.h"
#include "shared/utils/platform_utils.h"
#include "shared/utils/privileged_runner.h"
#include "shared/utils/program_runner.h"

namespace zt::app::tools {
namespace {

const QString kChmod = QStringLiteral("chmod");
const QString kElevatedChmod = QStringLiteral("/bin/chmod");

PermissionsError elevationError(const PrivilegedResult& result, const QString& label) {
  if (result.outcome == PrivilegedResult::Outcome::canceled) {
    return {PermissionsErrorCode::authorizationCanceled, {}};
  }
  if (result.outcome == PrivilegedResult::Outcome::noPrompt) {
    return {PermissionsErrorCode::noAdminPrompt, result.detail};
  }
  if (result.outcome == PrivilegedResult::Outcome::missingProgram) {
    return {PermissionsErrorCode::missingProgram, result.detail};
  }
  return {PermissionsErrorCode::applyFailed, label + QStringLiteral(": ") + result.detail};
}

// What is read and changed for a given path: the path itself, or for a symbolic link the
// item at the end of its chain of links.
struct ItemPath {
  QString path;
  QString link;  // the link as given
  std::optional<PermissionsError> error;
};

ItemPath itemPath(const QString& given) {
  const QFileInfo info(given);
  if (!info.isSymLink()) return {given, {}, {}};
  const QString target = info.canonicalFilePath();
  if (target.isEmpty()) {
    return {{}, given, PermissionsError{PermissionsErrorCode::notFound, info.symLinkTarget()}};
  }
  return {target, given, {}};
}

}  // namespace

std::optional<int> PermissionsState::effectiveMode() const {
  if (editedMode) return editedMode;
  if (info) return info->mode;
  return std::nullopt;
}

bool PermissionsState::hasUnsavedChange() const {
  return editedMode && info && *editedMode != info->mode;
}

QString permissionsErrorText(const PermissionsError& error, const AppLocalizations& l10n,
                             TarvoPlatform platform) {
  switch (error.code) {
    case PermissionsErrorCode::statFailed:
    case PermissionsErrorCode::unexpectedOutput:
    case PermissionsErrorCode::readFailed:
      return l10n.toolPerms_errorRead(error.detail);
    case PermissionsErrorCode::notFound:
      return l10n.toolPerms_errorNotFound(error.detail);
    case PermissionsErrorCode::unparsableMode:
      return l10n.toolPerms_errorBadMode(error.detail);
    case PermissionsErrorCode::authorizationCanceled:
      return l10n.toolPerms_errorCanceled();
    case PermissionsErrorCode::noAdminPrompt:
      return l10n.common_noAdminPrompt();
    case PermissionsErrorCode::missingProgram:
      return l10n.toolPerms_errorApply(missingToolText(l10n, platform, error.detail));
    case PermissionsErrorCode::applyFailed:
      return l10n.toolPerms_errorApply(error.detail);
    case PermissionsErrorCode::unsupported:
      break;
  }
  return l10n.toolPerms_errorUnsupported();
}

PermissionsNotifier::PermissionsNotifier(std::shared_ptr<ProgramRunner> runner,
                                         std::shared_ptr<PrivilegedRunner> privileged,
                                         TarvoPlatform platform, CurrentUser currentUser,
                                         QObject* parent)
    : QObject(parent),
      runner_(std::move(runner)),
      privileged_(std::move(privileged)),
      platform_(platform),
      currentUser_(std::move(currentUser)) {}

QString PermissionsNotifier::userOfProcess() {
  return platform_utils::currentUserName().value_or(QString());
}

void PermissionsNotifier::publish(PermissionsState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void PermissionsNotifier::toggleBit(int bit) {
  PermissionsState next = state_;
  next.editedMode = (state_.effectiveMode().value_or(0) ^ bit) & kPermissionBits;
  publish(std::move(next));
}

void PermissionsNotifier::setEditedMode(int mode) {
  PermissionsState next = state_;
  next.editedMode = mode & kPermissionBits;
  publish(std::move(next));
}

void PermissionsNotifier::setApplyRecursive(bool value) {
  PermissionsState next = state_;
  next.applyRecursive = value;
  publish(std::move(next));
}

void PermissionsNotifier::clearError() {
  if (!state_.error) return;
  PermissionsState next = state_;
  next.error.reset();
  publish(std::move(next));
}

LoopTask<void> PermissionsNotifier::load(QString path) {
  PermissionsState loading = state_;
  loading.isLoading = true;
  loading.info.reset();
  loading.error.reset();
  loading.editedMode.reset();
  publish(std::move(loading));
  QPointer<PermissionsNotifier> alive(this);
  PermissionsState next;
  try {
    const ItemPath item = itemPath(path);
    if (platform_ == TarvoPlatform::windows) {
      next.error = PermissionsError{PermissionsErrorCode::unsupported, {}};
    } else if (item.error) {
      next.error = item.error;
    } else {
      const StatFormat format =
          platform_ == TarvoPlatform::macOS ? macStatFormat() : linuxStatFormat();
      // "--": a typed path that begins with "-" stays a path.
      QFuture<ProgramOutcome> reading = runner_->execute(
          QStringLiteral("stat"), format.arguments + QStringList{QStringLiteral("--"), item.path});
      const ProgramOutcome outcome = co_await awaitFuture(reading);
      if (!outcome.started) {
        next.error = PermissionsError{PermissionsErrorCode::readFailed, outcome.errorOutput};
      } else if (!outcome.succeeded()) {
        next.error =
            PermissionsError{PermissionsErrorCode::statFailed, outcome.errorOutput.trimmed()};
      } else {
        std::variant<FilePermInfo, PermissionsError> read =
            parseStatOutput(item.path, outcome.output, format.modeBase);
        if (auto* info = std::get_if<FilePermInfo>(&read)) {
          next.info = *info;
          next.info->linkPath = item.link;
        } else {
          next.error = std::get<PermissionsError>(read);
        }
      }
    }
  } catch (...) {
    next.error =
        PermissionsError{PermissionsErrorCode::readFailed, exceptionText(std::current_exception())};
  }
  if (!alive) co_return;
  PermissionsState done = state_;
  done.isLoading = false;
  done.info = next.info;
  done.error = next.error;
  publish(std::move(done));
}

LoopTask<void> PermissionsNotifier::apply() {
  if (!state_.info || !state_.editedMode) co_return;
  const FilePermInfo info = *state_.info;
  PermissionsState saving = state_;
  saving.isSaving = true;
  saving.error.reset();
  publish(std::move(saving));
  QStringList arguments;
  if (state_.applyRecursive && info.isDirectory) arguments << QStringLiteral("-R");
  arguments << modeText(*state_.editedMode) << QStringLiteral("--") << info.path;
  QPointer<PermissionsNotifier> alive(this);
  std::optional<PermissionsError> failure;
  try {
    QFuture<std::optional<PermissionsError>> changing = change(arguments, info.owner).future();
    failure = co_await awaitFuture(changing);
  } catch (...) {
    failure = PermissionsError{PermissionsErrorCode::applyFailed,
                               exceptionText(std::current_exception())};
  }
  if (!alive) co_return;
  PermissionsState next = state_;
  next.isSaving = false;
  next.error = failure;
  publish(std::move(next));
  // Read again through the link when there was one, so the item stays named by it.
  if (!failure) loadFile(info.linkPath.isEmpty() ? info.path : info.linkPath);
}

LoopTask<std::optional<PermissionsError>> PermissionsNotifier::change(QStringList arguments,
                                                                      QString owner) {
  const QString user = currentUser_();
  // The failure names what ran: the prompt, or chmod itself for a process that runs as root.
  QString promptLabel = QStringLiteral("pkexec");
  if (platform_ == TarvoPlatform::macOS) {
    promptLabel = QStringLiteral("osascript");
  } else if (kit::runsAsRoot()) {
    promptLabel = kChmod;
  }
  // Without a known user the plain chmod goes first; the prompt follows if it is refused.
  if (!owner.isEmpty() && !user.isEmpty() && owner != user && privileged_) {
    QFuture<PrivilegedResult> elevated = privileged_->run(kElevatedChmod, arguments);
    const PrivilegedResult result = co_await awaitFuture(elevated);
    if (result.done()) co_return std::nullopt;
    co_return elevationError(result, promptLabel);
  }
  QFuture<ProgramOutcome> plain = runner_->execute(kChmod, arguments);
  const ProgramOutcome outcome = co_await awaitFuture(plain);
  if (outcome.succeeded()) co_return std::nullopt;
  if (!privileged_) {
    co_return PermissionsError{PermissionsErrorCode::applyFailed,
                               kChmod + QStringLiteral(": ") + outcome.errorOutput.trimmed()};
  }
  QFuture<PrivilegedResult> elevated = privileged_->run(kElevatedChmod, arguments);
  const PrivilegedResult result = co_await awaitFuture(elevated);
  if (result.done()) co_return std::nullopt;
  co_return elevationError(result, kChmod);
}

}  // namespace zt::app::tools
