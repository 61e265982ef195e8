#include "features/tools/state/startup_scripts_notifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>
#include <stdexcept>

#include "core/log/error_text.h"
#include "core/shell/services/tarvo_platform.h"
#include "l10n/app_localizations.h"
#include "shared/utils/program_runner.h"

namespace zt::app::tools {
namespace {

// A failed switch or listing, with the tool's trimmed error output as its message.
struct StartupFailure : std::runtime_error {
  explicit StartupFailure(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The files in `folder` whose names end in `suffix` (case counts), symbolic links followed.
// A folder that does not exist has none; one that cannot be read fails the scan.
QStringList filesIn(const QString& folder, const QString& suffix) {
  const QFileInfo info(folder);
  if (!info.isDir()) return {};
  if (!info.isReadable()) throw StartupFailure(folder + QStringLiteral(": Permission denied"));
  QStringList files;
  const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
  for (const QFileInfo& entry : entries) {
    if (entry.filePath().endsWith(suffix)) files << entry.filePath();
  }
  return files;
}

QString readText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw StartupFailure(file.errorString());
  return QString::fromUtf8(file.readAll());
}

void withPreview(StartupScript& script, const QString& text) {
  const FilePreview preview = filePreview(text);
  script.plistPreview = preview.text;
  script.previewMoreLines = preview.moreLines;
}

// The preview of the file behind a Linux item; an item without a readable file has none.
void withFilePreview(StartupScript& script) {
  if (!QDir::isAbsolutePath(script.path)) return;
  try {
    withPreview(script, readText(script.path));
  } catch (...) {
    // Listed without its preview.
  }
}

}  // namespace

QList<StartupScript> StartupScriptsState::filteredScripts() const {
  QList<StartupScript> shown;
  const QString query = searchQuery.toLower();
  for (const StartupScript& script : scripts) {
    if (!scriptFilterKeeps(filterSource, script.source)) continue;
    if (!query.isEmpty() && !script.label.toLower().contains(query) &&
        !script.command().toLower().contains(query) && !script.path.toLower().contains(query)) {
      continue;
    }
    shown << script;
  }
  return shown;
}

int StartupScriptsState::countOf(ScriptSource source) const {
  return int(std::count_if(scripts.begin(), scripts.end(), [source](const StartupScript& script) {
    return script.source == source;
  }));
}

QList<std::pair<int, ScriptFilterSource>> StartupScriptsState::availableFilters(
    TarvoPlatform platform) const {
  switch (platform) {
    case TarvoPlatform::linux:
      return {{countOf(ScriptSource::linuxAutostart), ScriptFilterSource::autostart},
              {countOf(ScriptSource::linuxSystemdUser), ScriptFilterSource::systemd}};
    case TarvoPlatform::windows:
      return {
          {countOf(ScriptSource::windowsStartupFolder), ScriptFilterSource::startupFolder},
          {countOf(ScriptSource::windowsRegistryHKCU) + countOf(ScriptSource::windowsRegistryHKLM),
           ScriptFilterSource::registry}};
    case TarvoPlatform::macOS:
      break;
  }
  return {{countOf(ScriptSource::userAgent), ScriptFilterSource::userAgent},
          {countOf(ScriptSource::systemAgent), ScriptFilterSource::systemAgent},
          {countOf(ScriptSource::systemDaemon), ScriptFilterSource::systemDaemon}};
}

std::optional<QString> StartupScriptsState::errorText(const AppLocalizations& l10n) const {
  if (!error) return std::nullopt;
  const QString detail = error->isEmpty() ? l10n.common_unknownError() : *error;
  if (!errorKind) return detail;
  if (*errorKind == StartupErrorKind::scan) return l10n.toolStartup_errorScan(detail);
  return l10n.toolStartup_errorToggle(errorScript.value_or(QString()), detail);
}

StartupPlaces userStartupPlaces() {
  StartupPlaces places;
  const QString home = qEnvironmentVariable("HOME");
  places.userAgents = home + QStringLiteral("/Library/LaunchAgents");
  places.systemAgents = QStringLiteral("/Library/LaunchAgents");
  places.systemDaemons = QStringLiteral("/Library/LaunchDaemons");
  return places;
}

StartupScriptsNotifier::StartupScriptsNotifier(std::shared_ptr<ProgramRunner> runner,
                                               std::shared_ptr<ToolsCore> core,
                                               TarvoPlatform platform, StartupPlaces places,
                                               QObject* parent)
    : QObject(parent),
      runner_(std::move(runner)),
      core_(std::move(core)),
      platform_(platform),
      places_(std::move(places)) {}

void StartupScriptsNotifier::publish(StartupScriptsState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void StartupScriptsNotifier::setFilterSource(ScriptFilterSource filter) {
  StartupScriptsState next = state_;
  next.filterSource = filter;
  publish(std::move(next));
}

void StartupScriptsNotifier::setSearchQuery(const QString& text) {
  StartupScriptsState next = state_;
  next.searchQuery = text;
  publish(std::move(next));
}

void StartupScriptsNotifier::clearError() {
  StartupScriptsState next = state_;
  next.error.reset();
  next.errorKind.reset();
  next.errorScript.reset();
  publish(std::move(next));
}

LoopTask<void> StartupScriptsNotifier::runScan() {
  StartupScriptsState loading = state_;
  loading.isLoading = true;
  loading.error.reset();
  loading.errorKind.reset();
  loading.errorScript.reset();
  publish(std::move(loading));
  QPointer<StartupScriptsNotifier> alive(this);
  try {
    QList<StartupScript> scripts;
    if (platform_ == TarvoPlatform::macOS) {
      QFuture<QList<StartupScript>> reading = macScripts().future();
      scripts = co_await awaitFuture(reading);
    } else if (platform_ == TarvoPlatform::linux) {
      QFuture<QList<StartupItemData>> listing = core_->getStartupItems();
      const QList<StartupItemData> items = co_await awaitFuture(listing);
      for (const StartupItemData& item : items) {
        StartupScript script = scriptFromStartupItem(item);
        withFilePreview(script);
        scripts << script;
      }
    }
    std::stable_sort(scripts.begin(), scripts.end(),
                     [](const StartupScript& a, const StartupScript& b) {
                       if (a.source != b.source) return a.source < b.source;
                       return a.label.toLower() < b.label.toLower();
                     });
    if (!alive) co_return;
    StartupScriptsState next = state_;
    next.isLoading = false;
    next.scripts = scripts;
    publish(std::move(next));
  } catch (...) {
    if (!alive) co_return;
    StartupScriptsState next = state_;
    next.isLoading = false;
    next.error = exceptionText(std::current_exception());
    next.errorKind = StartupErrorKind::scan;
    next.errorScript.reset();
    publish(std::move(next));
  }
}

LoopTask<QList<StartupScript>> StartupScriptsNotifier::macScripts() {
  const QList<std::pair<QString, ScriptSource>> folders{
      {places_.userAgents, ScriptSource::userAgent},
      {places_.systemAgents, ScriptSource::systemAgent},
      {places_.systemDaemons, ScriptSource::systemDaemon}};
  QList<StartupScript> scripts;
  for (const auto& [folder, source] : folders) {
    for (const QString& path : filesIn(folder, QStringLiteral(".plist"))) {
      try {
        QFuture<std::optional<StartupScript>> reading = readPlist(path, source).future();
        if (std::optional<StartupScript> script = co_await awaitFuture(reading)) {
          scripts << *script;
        }
      } catch (...) {
        // A file that cannot be read is left out.
      }
    }
  }
  co_return scripts;
}

LoopTask<std::optional<StartupScript>> StartupScriptsNotifier::readPlist(QString path,
                                                                         ScriptSource source) {
  QFuture<ProgramOutcome> reading =
      runner_->execute(QStringLiteral("defaults"), {QStringLiteral("read"), path});
  const ProgramOutcome defaults = co_await awaitFuture(reading);
  if (!defaults.succeeded()) co_return std::nullopt;
  std::optional<StartupScript> script = scriptFromDefaults(defaults.output, path, source);
  if (!script) co_return std::nullopt;
  QFuture<ProgramOutcome> converting = runner_->execute(
      QStringLiteral("plutil"), {QStringLiteral("-convert"), QStringLiteral("xml1"),
                                 QStringLiteral("-o"), QStringLiteral("-"), path});
  const ProgramOutcome xml = co_await awaitFuture(converting);
  if (xml.succeeded()) withPreview(*script, xml.output);
  co_return script;
}

QFuture<void> StartupScriptsNotifier::toggleScript(int index) {
  const QList<StartupScript> shown = state_.filteredScripts();
  if (index < 0 || index >= shown.size() || !shown.at(index).canToggle()) {
    return QtFuture::makeReadyFuture();
  }
  return runToggle(shown.at(index)).future();
}

LoopTask<void> StartupScriptsNotifier::runToggle(StartupScript script) {
  QPointer<StartupScriptsNotifier> alive(this);
  try {
    QFuture<void> switching = switchScript(script).future();
    co_await awaitFuture(switching);
    if (!alive) co_return;
    StartupScriptsState next = state_;
    const auto same = std::find_if(
        next.scripts.begin(), next.scripts.end(),
        [&](const StartupScript& s) { return s.path == script.path && s.label == script.label; });
    if (same == next.scripts.end()) co_return;
    same->disabled = !script.disabled;
    publish(std::move(next));
  } catch (...) {
    if (!alive) co_return;
    StartupScriptsState next = state_;
    next.error = exceptionText(std::current_exception());
    next.errorKind = StartupErrorKind::toggle;
    next.errorScript = script.label;
    publish(std::move(next));
  }
}

LoopTask<void> StartupScriptsNotifier::switchScript(StartupScript script) {
  if (script.source == ScriptSource::linuxAutostart ||
      script.source == ScriptSource::linuxSystemdUser) {
    // The core says only whether it worked; the error text then reads "Unknown error".
    QFuture<bool> switching = core_->setStartupItemEnabled(script.path, script.disabled);
    if (!co_await awaitFuture(switching)) throw StartupFailure(QString());
    co_return;
  }
  QFuture<ProgramOutcome> running = runner_->execute(
      QStringLiteral("launchctl"),
      {script.disabled ? QStringLiteral("load") : QStringLiteral("unload"), script.path});
  const ProgramOutcome outcome = co_await awaitFuture(running);
  if (!outcome.succeeded()) throw StartupFailure(outcome.errorOutput.trimmed());
}

}  // namespace zt::app::tools
