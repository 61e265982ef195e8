#include "features/cleaner/presenters/scan_preset_items.h"

#include "features/cleaner/models/junk_categories.h"
#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::cleaner {
namespace {

namespace ZmGlyph = kit::ZmGlyph;

QString presetDescription(ScanPreset preset, const AppLocalizations& l10n) {
  switch (preset) {
    case ScanPreset::quick:
      return l10n.cleaner_presetQuickDesc();
    case ScanPreset::standard:
      // Mail is left out by name only where there is mail to scan.
      return l10n.cleaner_presetStandardDesc(currentHostPlatform() == HostPlatform::linuxDesktop
                                                 ? QStringLiteral("linux")
                                                 : QStringLiteral("other"));
    case ScanPreset::deep:
      return l10n.cleaner_presetDeepDesc();
  }
  return {};
}

int presetIcon(ScanPreset preset) {
  switch (preset) {
    case ScanPreset::quick:
      return ZmGlyph::Zap;
    case ScanPreset::standard:
      return ZmGlyph::Check;
    case ScanPreset::deep:
      return ZmGlyph::Search;
  }
  return 0;
}

}  // namespace

QString scanPresetLabel(ScanPreset preset, const AppLocalizations& l10n) {
  switch (preset) {
    case ScanPreset::quick:
      return l10n.cleaner_presetQuick();
    case ScanPreset::standard:
      return l10n.cleaner_presetStandard();
    case ScanPreset::deep:
      return l10n.cleaner_presetDeep();
  }
  return {};
}

QList<ScanPresetItem> scanPresetItems(ScanPreset current, const AppLocalizations& l10n,
                                      bool withDescriptions) {
  QList<ScanPresetItem> items;
  for (ScanPreset preset : {ScanPreset::quick, ScanPreset::standard, ScanPreset::deep}) {
    items << ScanPresetItem{static_cast<int>(preset), scanPresetLabel(preset, l10n),
                            presetIcon(preset), preset == current,
                            withDescriptions ? presetDescription(preset, l10n) : QString()};
  }
  return items;
}

}  // namespace zt::app::cleaner
