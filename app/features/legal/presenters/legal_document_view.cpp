#include "features/legal/presenters/legal_document_view.h"

#include "l10n/app_localizations.h"

namespace zt::app::legal {

LegalDocumentView legalDocumentView(const LegalDocumentState& state, const AppLocalizations& l10n) {
  LegalDocumentView view;
  view.title = legalDocumentTitle(l10n, state.type);
  view.glyph = legalDocumentGlyph(state.type);
  view.backLabel = l10n.common_back();
  view.loading = state.status == LegalLoadStatus::loading;
  view.failed = state.status == LegalLoadStatus::failed;
  view.failureText = l10n.legal_loadFailed();
  return view;
}

}  // namespace zt::app::legal
