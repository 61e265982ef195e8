#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

#include "core/records/activity_entry.h"
#include "core/records/mission_record.h"
#include "features/cleaner/providers/clean_state.h"
#include "features/cleaner/providers/scan_results_state.h"
#include "features/cleaner/providers/scan_state.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::cleaner {

// What every view text depends on besides the states: the catalogue, the locale numbers
// and dates are written in, the platform argument of the platform-dependent texts, the
// moment the view is drawn and the home folder paths are shortened against.
struct ViewContext {
  const AppLocalizations& l10n;
  QLocale locale;
  QString platform;
  QDateTime now;
  std::optional<QString> home;
};

// The platform argument of the catalogue's platform-dependent texts on this machine.
QString platformTextArgument();
// The home folder paths are shown against: HOME, else USERPROFILE; none when both are
// unset or empty.
std::optional<QString> homeForDisplay();
// The path with the home folder written as "~" (a plain prefix test).
QString tildePath(const QString& path, const std::optional<QString>& home);

// The glyphs of the junk tab's buttons and marks, by name.
QVariantMap junkGlyphs();
// The glyph of a download kind by its id; the plain file glyph for anything else.
int downloadKindIcon(const QString& kindId);

// The page's accent: a green, lighter on the dark theme.
QColor cleanerAccent(bool dark);
// The page header: title, the tabs, the stop button and the preset selector.
QVariantMap pageHeaderView(const ScanState& scan, const ViewContext& context);
// The idle view: preset cards, the scan panel and the foot line.
QVariantMap idleView(const ScanState& scan, const QList<records::ActivityEntry>& activity,
                     const ViewContext& context);
QString idleFootLine(ScanPreset preset, const QList<records::ActivityEntry>& activity,
                     const ViewContext& context);
// The phases of a scan in the order they first appear among the planned categories.
QVariantList junkPhaseRows(const ScanState& scan, const ViewContext& context);
QVariantMap scanningView(const ScanState& scan, const ViewContext& context);
QVariantMap cleaningView(const CleanState& clean, const ViewContext& context);
QVariantMap summaryView(const CleanState& clean,
                        const std::optional<records::MissionRecord>& record,
                        const ViewContext& context);
QVariantMap summaryCardView(const CleanState& clean, const ViewContext& context);

// What a clean of the current selection would remove, grouped by category.
struct CleanPreview {
  struct Row {
    ScanCategory category;
    qint64 bytes = 0;
  };
  QList<Row> rows;
  qint64 plainCount = 0;
  qint64 commandCount = 0;
  qint64 totalBytes = 0;
  bool empty() const { return plainCount == 0 && commandCount == 0; }
};
CleanPreview previewClean(const ScanResultsState& results);
// The confirmation dialog for a preview and the Trash choice it was opened with.
QVariantMap confirmationView(const CleanPreview& preview, bool toTrash, const ViewContext& context);

}  // namespace zt::app::cleaner
