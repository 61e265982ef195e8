#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "features/legal/state/legal_document_notifier.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::legal {

// The legal document page: its bar, and the body as loading, failed or the document.
struct LegalDocumentView {
  Q_GADGET
  QML_VALUE_TYPE(legalDocumentView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(int glyph MEMBER glyph)
  Q_PROPERTY(QString backLabel MEMBER backLabel)
  Q_PROPERTY(bool loading MEMBER loading)
  Q_PROPERTY(bool failed MEMBER failed)
  Q_PROPERTY(QString failureText MEMBER failureText)

 public:
  QString title;
  int glyph = 0;
  QString backLabel;
  bool loading = true;
  bool failed = false;
  QString failureText;
  bool operator==(const LegalDocumentView&) const = default;
};

LegalDocumentView legalDocumentView(const LegalDocumentState& state, const AppLocalizations& l10n);

}  // namespace zt::app::legal
