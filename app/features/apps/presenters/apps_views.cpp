#include "features/apps/presenters/apps_views.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "core/shell/services/tarvo_platform.h"
#include "features/apps/models/app_labels.h"
#include "features/apps/models/file_kind.h"
#include "features/apps/models/leftover_categories.h"
#include "features/apps/models/linux_plan.h"
#include "features/apps/models/startup_texts.h"
#include "features/apps/models/uninstall_lines.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/shown_name.h"
#include "theme/zm_glyph.h"

namespace zt::app::apps {

namespace {

int heldInt(qsizetype n) { return static_cast<int>(std::min<qsizetype>(n, INT_MAX)); }

AppsChoice choice(int value, QString label, bool selected = false) {
  return {value, std::move(label), selected};
}

UninstallSheetView sheetTexts(const UninstallState& s, const AppsViewContext& c) {
  UninstallSheetView v;
  v.checkAgainLabel = c.l.audit_checkAgain();
  v.runningText = c.l.apps_runningWarning(plainNameInSentence(s.appName));
  v.backLabel = c.l.common_back();
  v.title = c.l.apps_uninstallSheet_title(plainNameInSentence(s.appName));
  v.bundleId = s.bundleId;
  v.trashLabel = c.l.common_moveToTrash(c.platform);
  v.cancelLabel = c.l.common_cancel();
  v.uninstallLabel = c.l.apps_uninstall();
  v.uninstallingTitle = c.l.apps_uninstallSheet_uninstallingApp(plainNameInSentence(s.appName));
  v.removingText = c.l.apps_uninstallSheet_removing();
  v.doneLabel = c.l.common_done();
  return v;
}

LeftoverGroupView groupView(const UninstallState& s, const LeftoverGroup& group,
                            const AppsViewContext& c) {
  LeftoverGroupView g;
  g.category = group.category;
  g.label = sheetCategoryLabel(group.category, c.l);
  g.icon = categoryGlyph(group.category, kit::ZmGlyph::FileText);
  g.countText = c.l.apps_uninstallSheet_itemCount(heldInt(group.leftovers.size()));
  g.sizeText = formatBytes(group.size());
  int ticked = 0;
  for (const LeftoverFileData& leftover : group.leftovers) {
    LeftoverRowView row;
    row.path = leftover.path();
    row.shownPath = sheetPath(leftover.path(), c.home);
    row.sizeText = formatBytes(cappedSize(leftover.size()));
    row.ticked = s.selectedPaths.contains(leftover.path());
    row.risk = std::min<int>(leftover.risk(), 2);
    row.riskIcon = leftover.risk() >= 2   ? kit::ZmGlyph::OctagonX
                   : leftover.risk() == 1 ? kit::ZmGlyph::AlertTriangle
                                          : 0;
    if (const std::optional<QString> refusal = leftover.refusal()) {
      row.keptText =
          c.l.apps_uninstallSheet_leftoverStays(keptReasonText(*refusal, c.l).value_or(*refusal));
    }
    ticked += row.ticked ? 1 : 0;
    g.rows.append(row);
  }
  g.ticked = s.categoryTicked(group.category);
  g.partial = ticked > 0 && !g.ticked;
  return g;
}

void completedTexts(UninstallSheetView& v, const UninstallState& s, const AppsViewContext& c) {
  const quint32 failures = s.result ? s.result->failedCount() : 0;
  const bool removed = s.appRemoved();
  v.warning = failures > 0 || !removed;
  if (removed) {
    v.completeTitle =
        failures > 0 ? c.l.apps_uninstallSheet_completeWarnings() : c.l.apps_uninstallComplete();
    v.completeLine = c.l.apps_uninstallSheet_removed(plainNameInSentence(s.appName));
    v.freedText = c.l.apps_uninstallSheet_freed(formatBytes(cappedSize(s.result->freedBytes())));
  } else {
    v.completeTitle = c.l.apps_uninstallSheet_notRemovedTitle();
    v.completeLine = c.l.apps_uninstallSheet_stillInstalled(plainNameInSentence(s.appName));
    v.explanation = c.l.apps_uninstallSheet_keptExplanation();
  }
  if (failures > 0) {
    v.errorTitle =
        c.l.apps_uninstallSheet_errorCount(static_cast<int>(std::min<quint32>(failures, INT_MAX)));
    QStringList lines;
    for (const QString& line : s.result->failures().mid(0, 5)) {
      lines.append(uninstallLineText(line, c.l));
    }
    v.errorText = lines.join(u'\n');
  }
}

AppsListRow headerRow(QString title, QString badge = {}) {
  AppsListRow row;
  row.header = true;
  row.title = std::move(title);
  row.badge = std::move(badge);
  return row;
}

int startupGlyph(int kind) {
  switch (kind) {
    case 0:
      return kit::ZmGlyph::LogIn;
    case 1:
      return kit::ZmGlyph::User;
    case 2:
      return kit::ZmGlyph::Server;
    case 3:
      return kit::ZmGlyph::Cpu;
    default:
      return kit::ZmGlyph::Circle;
  }
}

QString startupSectionTitle(int kind, const AppsViewContext& c) {
  switch (kind) {
    case 0:
      return c.l.apps_startupView_loginItems();
    case 1:
      return c.l.apps_startupView_userEntries(c.platform);
    case 2:
      return c.l.apps_startupView_systemEntries(c.platform);
    default:
      if (c.platform == QLatin1String("linux")) return c.l.apps_addon_typeSystemdUserUnits();
      return c.l.apps_startupView_launchDaemons();
  }
}

QString countedTitle(const QString& title, qsizetype count) {
  return title + QStringLiteral(" (") + QString::number(count) + u')';
}

}  // namespace

QColor appsAccent(bool dark) { return dark ? QColor(0xFFCA91A3) : QColor(0xFF8A5668); }

AppsHeaderView appsHeaderView(const InstalledAppsState& installed, const AppsViewContext& c) {
  AppsHeaderView v;
  v.title = c.l.apps_title();
  if (!installed.apps.isEmpty())
    v.subtitle = c.l.apps_installedApps(heldInt(installed.apps.size()));
  v.tabs = {{kit::ZmGlyph::LayoutGrid, c.l.apps_tabInstalled(), QStringLiteral("installed")},
            {kit::ZmGlyph::Rocket, c.l.apps_startupItems(), QStringLiteral("startup")},
            {kit::ZmGlyph::Puzzle, c.l.apps_extensionsTab(), QStringLiteral("extensions")},
            {kit::ZmGlyph::Layers3, c.l.apps_systemAddonsTab(), QStringLiteral("addons")}};
  return v;
}

QList<InstalledAppData> shownApps(const InstalledAppsState& installed,
                                  std::optional<quint8> sourceFilter) {
  QList<InstalledAppData> apps = installed.filteredApps();
  if (sourceFilter) {
    apps.removeIf([&](const InstalledAppData& app) { return app.source() != *sourceFilter; });
  }
  return apps;
}

InstalledListView installedListView(const InstalledAppsState& installed,
                                    const UninstallState& uninstall,
                                    std::optional<quint8> sourceFilter, const AppsViewContext& c) {
  InstalledListView v;
  if (installed.isLoading && installed.apps.isEmpty()) {
    v.mode = QStringLiteral("loading");
  } else if (installed.errorMessage) {
    v.mode = QStringLiteral("error");
  } else if (uninstall.status == UninstallStatus::scanningLeftovers) {
    v.mode = QStringLiteral("leftovers");
  } else {
    v.mode = QStringLiteral("list");
  }
  v.loadingText = c.l.apps_scanning();
  v.errorTitle = c.l.apps_loadFailed();
  v.errorText = installed.errorMessage.value_or(QString());
  v.retryLabel = c.l.common_retry();
  v.leftoversText = c.l.apps_scanningLeftoversFor(plainNameInSentence(uninstall.appName));
  v.searchHint = c.l.apps_searchApps();
  v.searchQuery = installed.searchQuery;
  v.sortOptions = {choice(0, c.l.apps_sortName()), choice(1, c.l.apps_sortSize())};
  v.sortValue = installed.sortMode == AppSortMode::name ? 0 : 1;
  v.refreshLabel = c.l.common_refresh();
  v.refreshing = installed.isLoading;
  const QList<quint8> sources = installed.sources();
  v.showChips = sources.size() >= 2;
  v.chips.append(choice(-1, c.l.apps_sourceAll(), !sourceFilter));
  for (quint8 code : sources) {
    v.chips.append(choice(code, appSourceLabel(code, c.l), sourceFilter == code));
  }
  v.showEmpty = shownApps(installed, sourceFilter).isEmpty();
  v.emptyText =
      installed.searchQuery.isEmpty() ? c.l.apps_noApps() : c.l.apps_noMatch(installed.searchQuery);
  const UninstallStatus status = uninstall.status;
  v.sheetVisible = status == UninstallStatus::confirming ||
                   status == UninstallStatus::uninstalling || status == UninstallStatus::complete ||
                   uninstall.uninstallFailed;
  v.contentsLabel = c.l.apps_contents();
  v.uninstallLabel = c.l.apps_uninstall();
  v.menu = {choice(kit::ZmGlyph::ExternalLink, c.l.apps_openApp()),
            choice(kit::ZmGlyph::Folder, c.l.files_revealInFileManager(c.platform)),
            choice(kit::ZmGlyph::Copy, c.l.apps_copyBundleId()),
            choice(kit::ZmGlyph::Package, c.l.apps_showPackageContents()),
            choice(kit::ZmGlyph::Trash2, c.l.apps_uninstall(), true)};
  return v;
}

UninstallSheetView uninstallSheetView(const UninstallState& s, std::optional<bool> running,
                                      const AppsViewContext& c) {
  UninstallSheetView v = sheetTexts(s, c);
  if (s.uninstallFailed) {
    v.mode = QStringLiteral("failed");
    v.warning = true;
    v.completeTitle = c.l.apps_uninstallSheet_notRemovedTitle();
    v.completeLine = c.l.apps_uninstallSheet_stillInstalled(plainNameInSentence(s.appName));
    v.errorTitle = c.l.common_error();
    v.errorText = s.errorMessage.value_or(QString());
    return v;
  }
  if (s.status == UninstallStatus::uninstalling) {
    v.mode = QStringLiteral("uninstalling");
    return v;
  }
  if (s.status == UninstallStatus::complete) {
    v.mode = QStringLiteral("complete");
    completedTexts(v, s, c);
    return v;
  }
  v.mode = QStringLiteral("confirm");
  v.running = running == std::optional<bool>(true);
  v.planText = linuxPlanText(s.linuxPlanRead, s.linuxPlan, c.l).value_or(QString());
  v.planWarning = s.planMissing();
  if (const std::optional<LinuxPlan> plan = parseLinuxPlan(s.linuxPlan.value_or(QString()))) {
    v.planCommand = plan->command;
  }
  v.totalText =
      formatBytes(std::min(s.appSize, std::numeric_limits<qint64>::max() - s.totalLeftoverSize()) +
                  s.totalLeftoverSize());
  v.showEmpty = s.leftovers.isEmpty();
  if (s.dataKeptForOtherInstall) {
    v.emptyIcon = kit::ZmGlyph::Layers2;
    v.emptyTitle = c.l.apps_uninstallSheet_dataKeptTitle();
    v.emptyBody = c.l.apps_uninstallSheet_dataKeptBody(plainNameInSentence(s.appName));
  } else {
    v.emptyIcon = kit::ZmGlyph::CheckCircle2;
    v.emptyTitle = c.l.apps_uninstallSheet_noLeftovers();
    v.emptyBody = s.planMissing() ? c.l.apps_uninstallSheet_nothingRemoved()
                                  : c.l.apps_uninstallSheet_onlyBundle(c.platform);
  }
  for (const LeftoverGroup& group : s.groupedLeftovers()) v.groups.append(groupView(s, group, c));
  v.toTrash = s.toTrash;
  // Without a plan the uninstall does not run: nothing, the leftovers included, is removed.
  v.summary = s.planMissing() ? c.l.apps_uninstallSheet_nothingRemoved()
                              : c.l.apps_uninstallSelectedSummary(s.removalCount(),
                                                                  formatBytes(s.removalSize()));
  v.canConfirm = s.canConfirm(running);
  return v;
}

AppsListTabView startupTabView(const StartupState& state, const std::optional<QString>& selectedId,
                               const QHash<QString, QString>& icons, const AppsViewContext& c) {
  AppsListTabView v;
  v.loadingText = c.l.apps_startupView_loading();
  v.errorTitle = c.l.apps_startupView_loadFailed();
  v.errorText = state.errorMessage.value_or(QString());
  v.retryLabel = c.l.common_retry();
  v.emptyText = c.l.apps_startupView_none();
  v.refreshLabel = c.l.common_refresh();
  v.refreshing = state.isLoading;
  v.rowAction = c.l.files_revealInFileManager(c.platform);
  if (state.isLoading && state.items.isEmpty()) {
    v.mode = QStringLiteral("loading");
  } else if (state.errorMessage && state.items.isEmpty()) {
    v.mode = QStringLiteral("error");
  } else if (state.items.isEmpty()) {
    v.mode = QStringLiteral("empty");
  } else {
    v.mode = QStringLiteral("list");
  }
  v.countText =
      c.l.apps_startupView_enabledCount(state.enabledCount(), heldInt(state.items.size()));
  for (int kind = 0; kind <= 3; ++kind) {
    bool titled = false;
    for (int i = 0; i < state.items.size(); ++i) {
      const StartupItemData& item = state.items.at(i);
      if (item.kind() != kind) continue;
      if (!titled) {
        v.rows.append(headerRow(startupSectionTitle(kind, c),
                                QString::number(state.itemsOfKind(kind).size())));
        titled = true;
      }
      AppsListRow row;
      row.index = i;
      row.title = shownPlainName(item.name());
      row.subtitle = localizedStartupDescription(item.description(), c.l);
      row.badge = startupKindLabel(item.kind(), c.platform, c.l);
      row.trailing = startupImpactLabel(item.impact(), c.l);
      row.level = std::min<int>(item.impact(), 2);
      row.icon = startupGlyph(item.kind());
      row.image = icons.value(item.path());
      row.checked = item.enabled();
      row.busy = state.togglingIds.contains(item.id());
      row.locked = item.readOnly();
      row.selected = selectedId == item.id();
      row.tag = item.readOnly() ? c.l.apps_startup_system().toUpper() : QString();
      v.rows.append(row);
    }
  }
  return v;
}

AppsListTabView addonsTabView(const SystemAddonsState& state,
                              const std::optional<QString>& selectedLabel,
                              const AppsViewContext& c) {
  AppsListTabView v;
  v.mode = state.isLoading ? QStringLiteral("loading")
           : state.error   ? QStringLiteral("error")
                           : QStringLiteral("list");
  v.errorTitle = c.l.apps_addon_scanFailed();
  v.errorText = state.error.value_or(QString());
  v.retryLabel = c.l.common_retry();
  v.hasSearch = true;
  v.searchHint = c.l.apps_addon_search();
  v.searchQuery = state.searchQuery;
  v.refreshLabel = c.l.common_refresh();
  v.rowAction = c.l.apps_addon_reveal(c.platform);
  const QList<SystemAddon> shown = state.filteredAddons();
  v.countText = c.l.apps_addon_itemCount(heldInt(shown.size()));
  v.chips.append(choice(-1, c.l.apps_addon_filterAll(), !state.filterType));
  for (int t = 0; t < kAddonTypeCount; ++t) {
    const auto type = static_cast<AddonType>(t);
    const int count = state.countOf(type);
    if (count == 0) continue;
    v.chips.append(
        choice(t, countedTitle(addonTypeLabel(type, c.l), count), state.filterType == type));
  }
  v.hasSwitch = true;
  v.switchLabel = c.l.apps_addon_hideVendor(c.platform);
  v.switchValue = state.hideApple;
  v.showMessage = shown.isEmpty() && !state.addons.isEmpty();
  if (!state.searchQuery.isEmpty()) {
    v.messageTitle = c.l.apps_addon_noMatch();
    v.messageBody = c.l.apps_addon_clearSearchHint();
  } else {
    v.messageTitle = c.l.apps_addon_allFromVendor(heldInt(state.addons.size()), c.platform);
    v.messageBody = c.l.apps_addon_turnOffHint(v.switchLabel);
  }
  for (const AddonGroup& group : state.groupedAddons()) {
    v.rows.append(headerRow(countedTitle(addonTypeLabel(group.type, c.l), group.addons.size())));
    for (const SystemAddon& addon : group.addons) {
      AppsListRow row;
      row.index = heldInt(state.addons.indexOf(addon));
      row.title = addon.displayName;
      row.subtitle = addon.label;
      QStringList detail{addonStatusLabel(addon.status, c.l)};
      if (addon.runAtLoad) detail << c.l.apps_addon_runAtLoad(c.platform);
      if (addon.keepAlive) detail << QStringLiteral("KeepAlive");
      if (addon.startInterval) detail << everyIntervalText(*addon.startInterval, c.l);
      row.detail = detail.join(QStringLiteral("  "));
      row.icon = kit::ZmGlyph::Circle;
      row.locked = addon.propertyListPath.isEmpty();
      row.selected = selectedLabel == addon.label;
      v.rows.append(row);
    }
  }
  return v;
}

AppsListTabView extensionsTabView(const BrowserExtensionsState& state,
                                  const std::optional<QString>& selectedPath,
                                  const AppsViewContext& c) {
  AppsListTabView v;
  if (state.isLoading) {
    v.mode = QStringLiteral("loading");
  } else if (state.error) {
    v.mode = QStringLiteral("error");
  } else if (state.extensions.isEmpty() && !state.refused.isEmpty()) {
    v.mode = QStringLiteral("notice");
  } else if (state.extensions.isEmpty()) {
    v.mode = QStringLiteral("empty");
  } else {
    v.mode = QStringLiteral("list");
  }
  v.errorTitle = c.l.apps_extScanFailed();
  v.errorText = state.error.value_or(QString());
  v.retryLabel = c.l.common_retry();
  v.emptyText = c.l.apps_extNone();
  v.hasSearch = true;
  v.searchHint = c.l.apps_extSearch();
  v.searchQuery = state.searchQuery;
  v.refreshLabel = c.l.common_refresh();
  v.rowAction = c.l.files_revealInFileManager(c.platform);
  v.tagTip = c.l.apps_extSensitive();
  v.showNotice = !state.refused.isEmpty();
  QStringList names;
  for (BrowserKind browser : state.refused) names << browserDisplayName(browser);
  v.noticeTitle = c.l.apps_extRefused(names.join(QStringLiteral(", ")));
  // Only macOS has a setting that grants the access; elsewhere the folders' owner and
  // permissions decide, and there is nothing to open.
  if (c.platform == platformName(TarvoPlatform::macOS)) {
    v.noticeBody = c.l.apps_extRefusedMacHint();
    v.noticeAction = c.l.apps_extOpenFullDiskAccess();
    v.hasNoticeAction = true;
  } else {
    v.noticeBody = c.l.apps_extRefusedLinuxHint();
  }
  const QList<BrowserExtension> shown = state.filteredExtensions();
  v.countText = c.l.apps_extCount(heldInt(shown.size()));
  v.chips.append(
      choice(-1, c.l.apps_filterAll(heldInt(state.extensions.size())), !state.filterBrowser));
  for (BrowserKind browser : state.detectedBrowsers()) {
    v.chips.append(choice(static_cast<int>(browser),
                          countedTitle(browserDisplayName(browser), state.countOf(browser)),
                          state.filterBrowser == browser));
  }
  for (const ExtensionGroup& group : state.groupedExtensions()) {
    v.rows.append(headerRow(countedTitle(group.title, group.extensions.size())));
    for (const BrowserExtension& extension : group.extensions) {
      AppsListRow row;
      row.index = heldInt(state.extensions.indexOf(extension));
      row.title =
          shownPlainName(extension.name) + QStringLiteral(" v") + shownPlainName(extension.version);
      row.subtitle = extension.description.value_or(QString());
      QStringList detail;
      if (!extension.permissions.isEmpty()) {
        detail << c.l.apps_extPermissions(heldInt(extension.permissions.size()));
      }
      if (extension.size) detail << formatBytes(*extension.size);
      row.detail = detail.join(QStringLiteral("  ·  "));
      row.badge = extension.active ? c.l.common_enabled() : c.l.common_disabled();
      row.level = extension.hasSensitivePermissions() ? 1 : 0;
      row.icon = kit::ZmGlyph::Puzzle;
      row.selected = selectedPath == extension.path;
      v.rows.append(row);
    }
  }
  return v;
}

namespace {

// The size the first tab names: the application's, or, where its package tool told none (a
// package without an Installed-Size), the sum of the files it lists.
qint64 installedSize(const PackageContentsState& s) {
  if (s.size > 0 || !s.fileList || !s.entries) return s.size;
  qint64 sum = 0;
  for (const FileEntry& entry : *s.entries) {
    if (entry.isDirectory) continue;
    const qint64 size = std::max<qint64>(entry.size, 0);
    sum = size > std::numeric_limits<qint64>::max() - sum ? std::numeric_limits<qint64>::max()
                                                          : sum + size;
  }
  return sum;
}

}  // namespace

PackageDialogView packageDialogView(const PackageContentsState& s, const AppsViewContext& c) {
  PackageDialogView v;
  v.title = shownPlainName(s.name);
  v.closeLabel = c.l.common_close();
  QString external = c.l.apps_pkgExternalData();
  if (s.leftoversLoading) {
    external += QStringLiteral("...");
  } else if (s.leftovers && !s.leftovers->isEmpty()) {
    external += QStringLiteral(" (") + QString::number(s.leftovers->size()) +
                QStringLiteral(" · ") + formatBytes(totalSize(*s.leftovers)) + u')';
  }
  v.tabs = {{kit::ZmGlyph::Package,
             c.l.apps_pkgContentsTab(c.platform) + QStringLiteral(" (") +
                 formatBytes(installedSize(s)) + u')',
             QStringLiteral("bundle")},
            {kit::ZmGlyph::Layers2, external, QStringLiteral("external")}};
  v.canGoUp = s.pathSegments.size() >= 2;
  v.upLabel = c.l.common_back();
  v.crumbs = s.pathSegments;
  v.openFolderLabel = c.l.files_openInFileManager(c.platform);
  v.canOpenFolder = !s.fileList;
  v.revealLabel = c.l.files_revealInFileManager(c.platform);
  if (s.loading) {
    v.mode = QStringLiteral("loading");
  } else if (s.error) {
    v.mode = QStringLiteral("error");
    v.message = s.fileList ? c.l.apps_pkgFilesUnknown() : c.l.apps_pkgReadError();
  } else if (!s.entries || s.entries->isEmpty()) {
    v.mode = QStringLiteral("empty");
    v.message = s.fileList ? c.l.apps_pkgItems(0) : c.l.apps_pkgEmptyDir();
  } else {
    v.mode = QStringLiteral("list");
  }
  for (const FileEntry& entry : s.entries.value_or(QList<FileEntry>{})) {
    v.rows.append({shownPlainName(entry.name), entry.path, entry.isDirectory,
                   entry.isDirectory ? QString() : formatBytes(entry.size),
                   fileKindGlyph(entry.name, entry.isDirectory)});
  }
  v.showFooter = s.entries.has_value() && !s.loading;
  v.footerCount = c.l.apps_pkgItems(heldInt(s.entries.value_or(QList<FileEntry>{}).size()));
  if (!s.fileList) {
    v.footerPath = s.currentPath;
    const qsizetype at = v.footerPath.indexOf(s.bundlePath);
    if (at >= 0 && !s.bundlePath.isEmpty()) v.footerPath.replace(at, s.bundlePath.size(), s.name);
  }
  const QList<LeftoverFileData> leftovers = s.leftovers.value_or(QList<LeftoverFileData>{});
  v.externalMode = s.leftoversLoading    ? QStringLiteral("loading")
                   : leftovers.isEmpty() ? QStringLiteral("empty")
                                         : QStringLiteral("list");
  v.externalMessage = c.l.apps_pkgNoExternalData();
  v.externalSummary =
      c.l.apps_pkgLocations(heldInt(leftovers.size()), formatBytes(totalSize(leftovers)));
  for (const LeftoverGroup& group : groupByCategoryCode(leftovers)) {
    ExternalSectionView section;
    section.label = dialogCategoryLabel(group.category, c.l);
    section.icon = categoryGlyph(group.category, kit::ZmGlyph::Folder);
    section.sizeText = formatBytes(group.size());
    for (const LeftoverFileData& leftover : group.leftovers) {
      LeftoverRowView row;
      row.path = leftover.path();
      row.shownPath = dialogPath(leftover.path());
      row.sizeText = formatBytes(cappedSize(leftover.size()));
      section.rows.append(row);
    }
    v.sections.append(section);
  }
  return v;
}

}  // namespace zt::app::apps
