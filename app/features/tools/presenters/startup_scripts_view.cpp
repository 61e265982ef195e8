#include "features/tools/presenters/startup_scripts_view.h"

#include "core/shell/services/tarvo_platform.h"
#include "l10n/app_localizations.h"

namespace zt::app::tools {
namespace {

bool isLaunchd(ScriptSource source) {
  return source == ScriptSource::userAgent || source == ScriptSource::systemAgent ||
         source == ScriptSource::systemDaemon;
}

QList<JobDetailLine> detailsOf(const StartupScript& script, const AppLocalizations& l10n) {
  const auto yesNo = [&](bool value) {
    return value ? l10n.toolStartup_yes() : l10n.toolStartup_no();
  };
  QList<JobDetailLine> lines{
      {l10n.toolStartup_detailLabel(), script.label},
      {isLaunchd(script.source) ? l10n.toolStartup_detailPlistPath() : l10n.common_path(),
       script.path},
      {l10n.toolStartup_detailSource(), scriptSourceLabel(script.source, l10n)}};
  // Launchd's own flags; other sources have no such keys.
  if (isLaunchd(script.source)) {
    lines.append({QStringLiteral("RunAtLoad"), yesNo(script.runAtLoad)});
    lines.append({QStringLiteral("KeepAlive"), yesNo(script.keepAlive)});
  }
  if (script.startInterval) {
    lines.append({l10n.toolStartup_detailInterval(),
                  l10n.toolStartup_intervalSeconds(int(*script.startInterval),
                                                   formatScriptInterval(*script.startInterval))});
  }
  if (script.hasCalendarInterval) {
    lines.append({l10n.toolStartup_detailSchedule(), l10n.toolStartup_calendarSchedule()});
  }
  lines.append({l10n.common_disabled(), yesNo(script.disabled)});
  return lines;
}

StartupListItem itemOf(const StartupScript& script, int position, const AppLocalizations& l10n) {
  StartupListItem item;
  item.position = position;
  item.userSource = script.source == ScriptSource::userAgent;
  item.label = script.label;
  item.command = script.command();
  item.apple = script.isApple();
  if (script.runAtLoad) item.badges << QStringLiteral("RunAtLoad");
  if (script.keepAlive) item.badges << QStringLiteral("KeepAlive");
  if (script.startInterval) item.interval = formatScriptInterval(*script.startInterval);
  if (script.hasCalendarInterval) item.badges << l10n.toolStartup_scheduled();
  if (script.disabled) item.badges << l10n.common_disabled();
  item.switchable = script.canToggle();
  item.on = !script.disabled;
  item.details = detailsOf(script, l10n);
  for (int i = 0; i < script.programArguments.size(); ++i) {
    item.arguments << QStringLiteral("[%1] %2").arg(i).arg(script.programArguments.at(i));
  }
  if (script.plistPreview) {
    item.preview = *script.plistPreview;
    if (script.previewMoreLines > 0) {
      item.preview += QLatin1Char('\n') + l10n.toolStartup_moreLines(script.previewMoreLines);
    }
  }
  item.path = script.path;
  return item;
}

QString bodyOf(const StartupScriptsState& state, qsizetype shown, bool failed) {
  if (state.isLoading && state.scripts.isEmpty()) return QStringLiteral("loading");
  if (failed && state.scripts.isEmpty()) return QStringLiteral("error");
  if (shown == 0) return QStringLiteral("empty");
  return QStringLiteral("list");
}

}  // namespace

StartupScriptsToolView startupScriptsToolView(const StartupScriptsState& state,
                                              TarvoPlatform platform, const AppLocalizations& l10n,
                                              const QString& dismissLabel) {
  StartupScriptsToolView view;
  view.searchHint = l10n.toolStartup_search();
  const auto chip = [&](ScriptFilterSource filter, int count) {
    view.chips.append({static_cast<int>(filter),
                       scriptFilterLabel(filter, l10n) + QLatin1Char(' ') + QString::number(count),
                       state.filterSource == filter});
  };
  chip(ScriptFilterSource::all, int(state.scripts.size()));
  for (const auto& [count, filter] : state.availableFilters(platform)) chip(filter, count);
  const QList<StartupScript> shown = state.filteredScripts();
  view.shownCount = QString::number(shown.size());
  view.rescanTip = l10n.toolStartup_rescan();
  view.loading = state.isLoading;
  const std::optional<QString> error = state.errorText(l10n);
  view.errorText = error.value_or(QString());
  view.dismissLabel = dismissLabel;
  view.body = bodyOf(state, shown.size(), error.has_value());
  view.scanning = l10n.toolStartup_scanning();
  view.retryLabel = l10n.common_retry();
  const bool narrowed =
      !state.searchQuery.isEmpty() || state.filterSource != ScriptFilterSource::all;
  view.emptyText = narrowed ? l10n.toolStartup_noMatch() : l10n.toolStartup_none();
  for (int position = 0; position < shown.size(); ++position) {
    const StartupScript& script = shown.at(position);
    if (position == 0 || shown.at(position - 1).source != script.source) {
      StartupListItem header;
      header.header = true;
      header.userSource = script.source == ScriptSource::userAgent;
      header.sourceLabel = scriptSourceLabel(script.source, l10n);
      header.location = scriptSourceLocation(script.source);
      view.items.append(header);
    }
    view.items.append(itemOf(script, position, l10n));
  }
  view.argumentsHeading = l10n.toolStartup_programArguments();
  view.previewHeading = platform == TarvoPlatform::macOS ? l10n.toolStartup_plistPreview()
                                                         : l10n.toolStartup_filePreview();
  view.revealLabel = l10n.files_revealInFileManager(platformName(platform));
  return view;
}

}  // namespace zt::app::tools
