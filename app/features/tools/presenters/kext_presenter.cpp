#include "features/tools/presenters/kext_presenter.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include "core/log/error_text.h"
#include "core/shell/services/tarvo_platform.h"
#include "l10n/localization_scope.h"
#include "shared/utils/formatters.h"

namespace zt::app::tools {
namespace {

// A listing command that ended with a non-zero exit code.
struct ScanFailure : std::runtime_error {
  explicit ScanFailure(const QString& text) : std::runtime_error(text.toStdString()) {}
};

QList<KextEntry> parseListing(const QString& output, bool skipHeader) {
  QList<KextEntry> entries;
  const QStringList lines = output.split(QLatin1Char('\n'));
  bool header = skipHeader;
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.isEmpty()) continue;
    if (header) {
      header = false;
      continue;
    }
    if (std::optional<KextEntry> entry =
            parseKextLine(line, [](const QString& path) { return QFileInfo(path).isDir(); })) {
      entries.append(*entry);
    }
  }
  return entries;
}

KextRowView rowOf(const KextEntry& entry, const AppLocalizations& l10n) {
  KextRowView row{
      entry.name, entry.bundleId, entry.version, formatBytes(entry.sizeBytes), entry.isSystem,
      {},         entry.path};
  row.details << l10n.toolKext_detailBundleId() << entry.bundleId;
  if (!entry.version.isEmpty()) row.details << l10n.toolKext_detailVersion() << entry.version;
  row.details << l10n.toolKext_detailPath() << entry.path;
  row.details << l10n.toolKext_detailSize() << row.size;
  row.details << l10n.toolKext_detailStatus() << l10n.toolKext_loaded();
  if (entry.vendor) row.details << l10n.toolKext_detailVendor() << *entry.vendor;
  row.details << l10n.toolKext_detailType()
              << (entry.isSystem ? l10n.toolKext_system() : l10n.toolKext_thirdParty());
  return row;
}

}  // namespace

KextToolView kextToolView(const KextState& state, TarvoPlatform platform,
                          const AppLocalizations& l10n) {
  const QString kind = platformName(platform);
  KextToolView view;
  view.searchHint = l10n.toolKext_search(kind);
  const auto count = [&](bool system) {
    return std::count_if(state.entries.begin(), state.entries.end(),
                         [system](const KextEntry& entry) { return entry.isSystem == system; });
  };
  const auto chip = [&](KextFilterMode mode, const QString& label, qsizetype number) {
    view.chips.append({static_cast<int>(mode), label + QLatin1Char(' ') + QString::number(number),
                       state.filterMode == mode});
  };
  chip(KextFilterMode::all, l10n.toolKext_filterAll(), state.entries.size());
  chip(KextFilterMode::system, l10n.toolKext_system(), count(true));
  chip(KextFilterMode::thirdParty, l10n.toolKext_thirdParty(), count(false));
  const QList<int> shown = filteredKexts(state.entries, state.filterMode, state.searchQuery);
  view.shownCount = QString::number(shown.size());
  view.rescanTip = l10n.toolKext_refresh();
  view.loading = state.isLoading;
  view.scanning = l10n.toolKext_scanning(kind);
  view.retryLabel = l10n.common_retry();
  view.loadedLabel = l10n.toolKext_loaded();
  view.revealLabel = l10n.files_revealInFileManager(kind);
  const bool narrowed = !state.searchQuery.isEmpty() || state.filterMode != KextFilterMode::all;
  view.emptyText = narrowed ? l10n.toolKext_noMatch() : l10n.toolKext_none(kind);
  if (state.unavailable && state.entries.isEmpty()) view.emptyText = l10n.toolKext_unavailable();
  if (state.isLoading && state.entries.isEmpty()) {
    view.body = QStringLiteral("loading");
  } else if (state.error) {
    view.body = QStringLiteral("error");
    view.errorText = l10n.toolKext_errorScan(
        kind, state.error->isEmpty() ? l10n.common_unknownError() : *state.error);
  } else if (shown.isEmpty()) {
    view.body = QStringLiteral("empty");
  } else {
    view.body = QStringLiteral("list");
  }
  for (int index : shown) view.rows.append(rowOf(state.entries.at(index), l10n));
  return view;
}

KextPresenter::KextPresenter(const ToolsServices& services, QString modulesPath, QObject* parent)
    : QObject(parent), services_(services), modulesPath_(std::move(modulesPath)) {
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &KextPresenter::changed);
}

KextToolView KextPresenter::view() const {
  return kextToolView(state_, services_.platform, *LocalizationScope::shared().tr());
}

void KextPresenter::setFilter(int mode) {
  if (mode < 0 || mode > static_cast<int>(KextFilterMode::thirdParty)) return;
  state_.filterMode = static_cast<KextFilterMode>(mode);
  emit changed();
}

void KextPresenter::setSearchQuery(const QString& text) {
  state_.searchQuery = text;
  emit changed();
}

LoopTask<QList<KextEntry>> KextPresenter::listMacExtensions() {
  QFuture<ProgramOutcome> listing = services_.runner->execute(
      QStringLiteral("kmutil"),
      {QStringLiteral("showloaded"), QStringLiteral("--list-only"), QStringLiteral("--no-header")});
  const ProgramOutcome modern = co_await awaitFuture(listing);
  if (modern.succeeded()) co_return parseListing(modern.output, false);
  QFuture<ProgramOutcome> fallback = services_.runner->execute(QStringLiteral("kextstat"), {});
  const ProgramOutcome older = co_await awaitFuture(fallback);
  if (!older.started) throw ScanFailure(older.errorOutput);
  if (!older.succeeded()) throw ScanFailure(older.errorOutput.trimmed());
  co_return parseListing(older.output, true);
}

LoopTask<void> KextPresenter::run() {
  state_.isLoading = true;
  state_.error.reset();
  emit changed();
  QPointer<KextPresenter> alive(this);
  try {
    QList<KextEntry> entries;
    state_.unavailable = false;
    if (services_.platform == TarvoPlatform::macOS) {
      QFuture<QList<KextEntry>> listing = listMacExtensions().future();
      entries = co_await awaitFuture(listing);
    } else if (!QFileInfo::exists(modulesPath_)) {
      state_.unavailable = true;
    } else {
      QFile modules(modulesPath_);
      if (!modules.open(QIODevice::ReadOnly)) throw ScanFailure(modules.errorString());
      entries = parseProcModules(QString::fromUtf8(modules.readAll()));
    }
    if (!alive) co_return;
    state_.entries = sortedKexts(entries);
  } catch (...) {
    if (!alive) co_return;
    state_.error = exceptionText(std::current_exception());
  }
  state_.isLoading = false;
  emit changed();
}

}  // namespace zt::app::tools
