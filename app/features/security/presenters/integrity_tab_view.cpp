#include "features/security/presenters/integrity_tab_view.h"

#include <QStringList>

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/path_text.h"
#include "theme/zm_glyph.h"

namespace zt::app::security {

namespace {

IntegrityChangeRowView changeRow(const IntegrityChangeData& change, const AppLocalizations& l) {
  namespace G = kit::ZmGlyph;
  IntegrityChangeRowView row;
  row.path = oneLine(change.path());
  switch (change.change()) {
    case 0:
      row.kind = l.security_changeModified();
      row.tone = QStringLiteral("warning");
      row.icon = G::FileCode;
      row.showHashes = !change.oldDigest().isEmpty() && !change.newDigest().isEmpty();
      row.oldHash = l.securityTabs_hashOld(shortHash(change.oldDigest()));
      row.newHash = l.securityTabs_hashNew(shortHash(change.newDigest()));
      break;
    case 1:
      row.kind = l.security_changeAdded();
      row.tone = QStringLiteral("info");
      row.icon = G::Plus;
      break;
    default:
      row.kind = l.security_changeDeleted();
      row.tone = QStringLiteral("error");
      row.icon = G::Trash2;
      break;
  }
  return row;
}

// Folders the walks could not read, folders below the depth they walk and files the baseline
// does not track: a check says nothing about them.
QString unseenText(const IntegrityState& state, const AppLocalizations& l) {
  const ScanCoverageData& coverage = state.coverage;
  QStringList lines;
  if (state.untrackedFiles > 0) {
    const int count = saturatedToInt(state.untrackedFiles);
    lines << (state.untrackedByLimit ? l.securityTabs_integrityLimitReached(count)
                                     : l.securityTabs_integrityUntrackedFiles(count));
  }
  if (coverage.unreadableFolders() > 0) {
    lines << l.securityTabs_integrityUnreadableFolders(
        saturatedToInt(coverage.unreadableFolders()));
  }
  if (coverage.unwalkedFolders() > 0) {
    lines << l.securityTabs_integrityUnwalkedFolders(saturatedToInt(coverage.unwalkedFolders()));
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

QString shortHash(const QString& hash) {
  return hash.size() <= 16 ? hash : hash.left(16) + QStringLiteral("...");
}

std::optional<QString> monitoredPathRefusal(const QString& trimmed, const QStringList& paths) {
  if (trimmed.contains(QChar(u'\0'))) return QStringLiteral("invalid");
  if (paths.contains(pathTextOf(trimmed))) return QStringLiteral("duplicate");
  return std::nullopt;
}

IntegrityTabView integrityTabView(const IntegrityState& state, const AppLocalizations& l) {
  IntegrityTabView view;
  const bool busy =
      state.status == IntegrityStatus::computing || state.status == IntegrityStatus::checking;
  view.pathsTitle = l.securityTabs_monitoredPaths();
  view.pathsHint = l.securityTabs_monitoredPathsHint();
  view.paths = pathLines(state.monitoredPaths, l);
  view.addHint = l.securityTabs_addPathHint();
  view.addTooltip = l.securityTabs_addPath();
  view.computeLabel = l.security_computeBaseline();
  view.computeEnabled = !busy;
  view.computing = state.status == IntegrityStatus::computing;
  view.checkLabel = l.security_checkIntegrity();
  view.checkEnabled = !busy && state.hasBaseline;
  view.checking = state.status == IntegrityStatus::checking;
  if (state.hasBaseline)
    view.storedText = l.securityTabs_baselineStored(int(state.baseline.size()));
  if (state.status == IntegrityStatus::error) {
    view.errorText = state.failure == IntegrityFailure::check ? l.securityTabs_checkFailed()
                                                              : l.securityTabs_baselineFailed();
  }
  view.changesTitle = l.securityTabs_detectedChanges();
  for (const IntegrityChangeData& change : state.changes) view.changes.append(changeRow(change, l));
  if (state.status != IntegrityStatus::computing) view.unseenText = unseenText(state, l);
  view.allIntact = state.hasBaseline && state.changes.isEmpty() &&
                   state.status == IntegrityStatus::complete && !state.baseline.isEmpty();
  // Never "all intact" over files it could not see.
  const bool sawAll = view.unseenText.isEmpty();
  view.intactTitle = sawAll ? l.securityTabs_allIntactTitle() : l.securityTabs_checkedIntactTitle();
  view.intactMessage =
      sawAll ? l.securityTabs_allIntactMessage() : l.securityTabs_checkedIntactMessage();
  view.showIntro = !state.hasBaseline && state.status == IntegrityStatus::idle;
  view.introTitle = l.securityTabs_integrityTitle();
  view.introHint = l.securityTabs_integrityHint();
  return view;
}

}  // namespace zt::app::security
