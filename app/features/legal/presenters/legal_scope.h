#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <map>
#include <memory>

#include "features/legal/presenters/legal_document_view.h"
#include "features/legal/presenters/legal_services.h"
#include "features/legal/state/legal_document_notifier.h"

class QJSEngine;
class QQmlEngine;

namespace zt::app::legal {

// The legal documents for QML: one notifier per document type, made when first shown and
// kept for the run, all following the interface language, and their links. A document's
// page is pushed over the window with the document's name as its argument.
class LegalScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Legal)
  QML_SINGLETON

 public:
  explicit LegalScope(LegalServices services, QObject* parent = nullptr);
  ~LegalScope() override;

  static LegalScope& shared();
  static void setShared(std::unique_ptr<LegalScope> scope);
  static LegalScope* create(QQmlEngine* engine, QJSEngine* script);

  LegalDocumentNotifier& document(LegalDocumentType type);

  // Opens a link of a document outside, when it is a web or mail address.
  Q_INVOKABLE bool openLink(const QString& link);

 private:
  void followLanguage();

  LegalServices services_;
  std::map<LegalDocumentType, std::unique_ptr<LegalDocumentNotifier>> documents_;
};

// The page of one document for its view: `type` picks it; the colours and the monospaced
// face set how its text is drawn. Made by the page, reading the scope's notifier.
class LegalDocumentPresenter : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The document shown, by its name ("privacyPolicy", …).
  Q_PROPERTY(QString document READ document WRITE setDocument NOTIFY changed)
  // The page's bar and body state.
  Q_PROPERTY(zt::app::legal::LegalDocumentView view READ view NOTIFY changed)
  // The document as rich text, empty until it has loaded.
  Q_PROPERTY(QString html READ html NOTIFY changed)
  Q_PROPERTY(QColor textColor MEMBER textColor_ NOTIFY changed)
  Q_PROPERTY(QColor secondaryColor MEMBER secondaryColor_ NOTIFY changed)
  Q_PROPERTY(QColor linkColor MEMBER linkColor_ NOTIFY changed)
  Q_PROPERTY(QColor borderColor MEMBER borderColor_ NOTIFY changed)
  Q_PROPERTY(QColor codeSurface MEMBER codeSurface_ NOTIFY changed)
  Q_PROPERTY(QString monoFamily MEMBER monoFamily_ NOTIFY changed)

 public:
  explicit LegalDocumentPresenter(QObject* parent = nullptr);

  QString document() const { return legalDocumentName(type_); }
  void setDocument(const QString& name);
  LegalDocumentView view() const;
  QString html() const;

 signals:
  void changed();

 private:
  LegalDocumentNotifier& notifier() const;

  LegalDocumentType type_ = LegalDocumentType::termsOfService;
  QMetaObject::Connection following_;
  QColor textColor_;
  QColor secondaryColor_;
  QColor linkColor_;
  QColor borderColor_;
  QColor codeSurface_;
  QString monoFamily_;
};

}  // namespace zt::app::legal
