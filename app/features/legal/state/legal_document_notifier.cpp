#include "features/legal/state/legal_document_notifier.h"

#include <QTimer>

namespace zt::app::legal {

LegalDocumentNotifier::LegalDocumentNotifier(LegalDocumentType type, const LegalAssets& assets,
                                             QString language, QObject* parent)
    : QObject(parent), assets_(assets) {
  state_.type = type;
  state_.language = std::move(language);
  load();
}

void LegalDocumentNotifier::setLanguage(const QString& language) {
  if (language == state_.language) return;
  state_.language = language;
  load();
}

void LegalDocumentNotifier::load() {
  state_.status = LegalLoadStatus::loading;
  state_.document.reset();
  emit stateChanged();
  const int generation = ++generation_;
  QTimer::singleShot(0, this, [this, generation] {
    if (generation != generation_) return;
    state_.document = loadLegalDocument(assets_, state_.type, state_.language);
    state_.status = state_.document ? LegalLoadStatus::loaded : LegalLoadStatus::failed;
    emit stateChanged();
  });
}

}  // namespace zt::app::legal
