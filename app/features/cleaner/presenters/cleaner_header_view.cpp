#include "features/cleaner/presenters/cleaner_header_view.h"

#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::cleaner {

CleanerHeaderView cleanerHeaderView(const ScanState& scan, int tab, const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  const bool scanning = scan.status == ScanStatus::scanning;
  CleanerHeaderView view;
  view.title = l10n.cleaner_title();
  view.tabs = {
      CleanerTab{kit::ZmGlyph::Trash2, l10n.cleaner_tabJunk(), QStringLiteral("cleaner.tab.junk")},
      CleanerTab{kit::ZmGlyph::Globe, l10n.cleaner_tabBrowsers(),
                 QStringLiteral("cleaner.tab.browsers")},
      CleanerTab{kit::ZmGlyph::Code, l10n.cleaner_tabProjects(),
                 QStringLiteral("cleaner.tab.projects")},
      CleanerTab{kit::ZmGlyph::Wrench, l10n.cleaner_tabMaintenance(),
                 QStringLiteral("cleaner.tab.maintenance")}};
  const bool junkTab = tab == 0;
  view.showStop = junkTab && scanning;
  view.showPresets = junkTab;
  view.stopEnabled = !scan.stopping;
  view.stopLabel = l10n.cleaner_stopScan();
  view.presets = scanPresetItems(scan.preset, l10n, false);
  view.preset = static_cast<int>(scan.preset);
  view.presetsEnabled = !scanning;
  return view;
}

QColor cleanerAccent(bool dark) {
  return QColor(dark ? QStringLiteral("#739762") : QStringLiteral("#4B6C3A"));
}

}  // namespace zt::app::cleaner
