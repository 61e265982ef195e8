#include "features/tools/state/hosts_notifier.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QPointer>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "core/log/error_text.h"
#include "l10n/app_localizations.h"
#include "shared/utils/install_command.h"

namespace zt::app::tools {
namespace {

bool matches(const HostsEntry& entry, const QString& query) {
  if (entry.isBlank) return false;
  return entry.ip.toLower().contains(query) || entry.hostname.toLower().contains(query) ||
         (entry.comment && entry.comment->toLower().contains(query));
}

std::optional<QString> readUtf8(const QString& path, QString& failure) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    failure = file.errorString();
    return std::nullopt;
  }
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString text = decoder.decode(file.readAll());
  if (decoder.hasError()) {
    failure = QStringLiteral("the file is not valid UTF-8 text");
    return std::nullopt;
  }
  return text;
}

// A private folder "zelmor_…" in the temporary folder holding "hosts" (mode 600).
std::optional<QString> writePrivateCopy(const QTemporaryDir& folder, const QString& content,
                                        QString& failure) {
  if (!folder.isValid()) {
    failure = folder.errorString();
    return std::nullopt;
  }
  const QString path = folder.filePath(QStringLiteral("hosts"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(content.toUtf8()) < 0 ||
      !file.flush()) {
    failure = file.errorString();
    return std::nullopt;
  }
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return path;
}

// The recognised cause of a privileged step that did not run: cancelled, no prompt at all,
// or nothing to act on.
std::optional<HostsErrorReason> failureReason(const PrivilegedResult& result) {
  switch (result.outcome) {
    case PrivilegedResult::Outcome::canceled:
      return HostsErrorReason::authorizationCanceled;
    case PrivilegedResult::Outcome::noPrompt:
      return HostsErrorReason::noAdminPrompt;
    case PrivilegedResult::Outcome::nothingToDo:
      return HostsErrorReason::noDnsCache;
    case PrivilegedResult::Outcome::missingProgram:
      return HostsErrorReason::missingProgram;
    case PrivilegedResult::Outcome::done:
    case PrivilegedResult::Outcome::failed:
      break;
  }
  return std::nullopt;
}

}  // namespace

QList<int> HostsState::filteredIndexes() const {
  QList<int> shown;
  const QString query = searchQuery.toLower();
  for (int i = 0; i < entries.size(); ++i) {
    if (query.isEmpty() || matches(entries.at(i), query)) shown << i;
  }
  return shown;
}

std::optional<QString> HostsState::errorText(const AppLocalizations& l10n,
                                             TarvoPlatform platform) const {
  if (!error) return std::nullopt;
  QString detail = error->isEmpty() ? l10n.common_unknownError() : *error;
  if (errorReason == HostsErrorReason::authorizationCanceled) {
    detail = l10n.toolHosts_authCanceled();
  } else if (errorReason == HostsErrorReason::elevationFailed) {
    detail = l10n.toolHosts_elevationFailed(*error);
  } else if (errorReason == HostsErrorReason::elevationDenied) {
    detail = l10n.toolHosts_elevationDenied();
  } else if (errorReason == HostsErrorReason::noAdminPrompt) {
    detail = l10n.common_noAdminPrompt();
  } else if (errorReason == HostsErrorReason::noDnsCache) {
    detail = l10n.maintResult_noDnsCache();
  } else if (errorReason == HostsErrorReason::missingProgram) {
    detail = missingToolText(l10n, platform, *error);
  }
  if (!errorKind) return detail;
  switch (*errorKind) {
    case HostsErrorKind::notFound:
      return l10n.toolHosts_errorNotFound(*error);
    case HostsErrorKind::read:
      return l10n.toolHosts_errorRead(detail);
    case HostsErrorKind::save:
      return l10n.toolHosts_errorSave(detail);
    case HostsErrorKind::flushDns:
      return l10n.toolHosts_errorFlush(detail);
  }
  return detail;
}

HostsNotifier::HostsNotifier(HostsAccess access, QObject* parent)
    : QObject(parent), access_(std::move(access)) {}

void HostsNotifier::publish(HostsState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void HostsNotifier::fail(HostsErrorKind kind, const QString& message,
                         std::optional<HostsErrorReason> reason) {
  HostsState next = state_;
  next.error = message;
  next.errorKind = kind;
  next.errorReason = reason;
  if (kind == HostsErrorKind::notFound || kind == HostsErrorKind::read) next.isLoading = false;
  if (kind == HostsErrorKind::save) next.isSaving = false;
  publish(std::move(next));
}

void HostsNotifier::loadHosts() {
  HostsState loading = state_;
  loading.isLoading = true;
  loading.error.reset();
  loading.errorKind.reset();
  loading.errorReason.reset();
  publish(std::move(loading));
  if (!QFile::exists(access_.path)) {
    fail(HostsErrorKind::notFound, access_.path);
    return;
  }
  QString failure;
  const std::optional<QString> text = readUtf8(access_.path, failure);
  if (!text) {
    fail(HostsErrorKind::read, failure);
    return;
  }
  const HostsText parsed = parseHostsText(*text);
  lineBreak_ = parsed.lineBreak;
  finalLineBreak_ = parsed.finalLineBreak;
  ++revision_;
  HostsState next = state_;
  next.isLoading = false;
  next.entries = parsed.entries;
  next.hasUnsavedChanges = false;
  publish(std::move(next));
}

void HostsNotifier::edited(HostsState next) {
  ++revision_;
  next.hasUnsavedChanges = true;
  publish(std::move(next));
}

void HostsNotifier::addEntry(const QString& ip, const QString& hostname, const QString& comment) {
  const QString address = ip.trimmed();
  const QString name = hostname.trimmed();
  if (address.isEmpty() || name.isEmpty()) return;
  HostsEntry entry;
  entry.ip = address;
  entry.hostname = name;
  if (!comment.trimmed().isEmpty()) entry.comment = comment.trimmed();
  entry.lineNumber = state_.entries.isEmpty() ? 0 : state_.entries.last().lineNumber + 1;
  HostsState next = state_;
  next.entries.append(entry);
  edited(std::move(next));
}

void HostsNotifier::toggleEntry(int index) {
  if (index < 0 || index >= state_.entries.size()) return;
  const HostsEntry& entry = state_.entries.at(index);
  if (entry.isBlank || !entry.isAddressLine()) return;
  HostsState next = state_;
  next.entries[index].enabled = !entry.enabled;
  edited(std::move(next));
}

void HostsNotifier::removeEntry(int index) {
  if (index < 0 || index >= state_.entries.size()) return;
  if (state_.entries.at(index).isSystemEntry()) return;
  HostsState next = state_;
  next.entries.removeAt(index);
  edited(std::move(next));
}

QFuture<void> HostsNotifier::save() { return runSave().future(); }

LoopTask<void> HostsNotifier::runSave() {
  HostsState saving = state_;
  saving.isSaving = true;
  saving.error.reset();
  saving.errorKind.reset();
  saving.errorReason.reset();
  publish(std::move(saving));
  const int savedRevision = revision_;
  const QString content = serializeHosts(state_.entries, lineBreak_, finalLineBreak_);
  QPointer<HostsNotifier> alive(this);
  // The copy lives in its own folder, removed when this step ends whatever the outcome.
  const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/zelmor_XXXXXX"));
  QString failure;
  const std::optional<QString> copy = writePrivateCopy(folder, content, failure);
  if (!copy) {
    fail(HostsErrorKind::save, failure);
    co_return;
  }
  if (!access_.privileged) {
    fail(HostsErrorKind::save, QString(), HostsErrorReason::elevationDenied);
    co_return;
  }
  PrivilegedResult result;
  try {
    QFuture<PrivilegedResult> copying = access_.privileged->run(
        QStringLiteral("/bin/cp"), {QStringLiteral("--"), *copy, access_.path});
    result = co_await awaitFuture(copying);
  } catch (...) {
    result = {PrivilegedResult::Outcome::failed, exceptionText(std::current_exception())};
  }
  if (!alive) co_return;
  if (const auto reason = failureReason(result)) {
    fail(HostsErrorKind::save, result.detail, reason);
  } else if (!result.done()) {
    fail(HostsErrorKind::save, result.detail);
  } else {
    HostsState next = state_;
    next.isSaving = false;
    next.hasUnsavedChanges = revision_ != savedRevision;
    publish(std::move(next));
  }
}

QFuture<bool> HostsNotifier::flushDns() { return runFlush().future(); }

LoopTask<bool> HostsNotifier::runFlush() {
  QPointer<HostsNotifier> alive(this);
  PrivilegedResult result;
  try {
    QFuture<PrivilegedResult> flushing = access_.flushDns();
    result = co_await awaitFuture(flushing);
  } catch (...) {
    result = {PrivilegedResult::Outcome::failed, exceptionText(std::current_exception())};
  }
  if (!alive) co_return false;
  if (const auto reason = failureReason(result)) {
    fail(HostsErrorKind::flushDns, result.detail, reason);
    co_return false;
  }
  if (!result.done()) {
    fail(HostsErrorKind::flushDns, result.detail);
    co_return false;
  }
  co_return true;
}

void HostsNotifier::setSearchQuery(const QString& text) {
  HostsState next = state_;
  next.searchQuery = text;
  publish(std::move(next));
}

void HostsNotifier::clearError() {
  HostsState next = state_;
  next.error.reset();
  next.errorKind.reset();
  next.errorReason.reset();
  publish(std::move(next));
}

}  // namespace zt::app::tools
