#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "features/legal/services/legal_assets.h"

namespace zt::app::legal {

enum class LegalLoadStatus { loading, loaded, failed };

struct LegalDocumentState {
  LegalDocumentType type = LegalDocumentType::termsOfService;
  QString language;
  LegalLoadStatus status = LegalLoadStatus::loading;
  std::optional<LegalDocument> document;
};

// One legal document in the documents' language: it loads on the event loop once made and
// again whenever the language changes, showing loading in between.
class LegalDocumentNotifier : public QObject {
  Q_OBJECT
 public:
  LegalDocumentNotifier(LegalDocumentType type, const LegalAssets& assets, QString language,
                        QObject* parent = nullptr);

  const LegalDocumentState& state() const { return state_; }
  // Reloads in the new language; the same language keeps what is shown.
  void setLanguage(const QString& language);

 signals:
  void stateChanged();

 private:
  void load();

  const LegalAssets& assets_;
  LegalDocumentState state_;
  int generation_ = 0;  // a load for an earlier language is dropped
};

}  // namespace zt::app::legal
