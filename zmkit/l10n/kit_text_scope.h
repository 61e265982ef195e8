#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <memory>

#include "l10n/zm_kit_localizations.h"

class QJSEngine;
class QQmlEngine;

namespace zt::zmkit {

// Holds the kit's text table for the language in force. The application tells it the
// language it resolved; kit components bind to ZmKitText.table and follow a change at once.
class KitTextScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZmKitText)
  QML_SINGLETON
  // The table of the language in force; replaced (never changed) when the language changes.
  Q_PROPERTY(zt::zmkit::ZmKitLocalizations* table READ table NOTIFY tableChanged)

 public:
  ~KitTextScope() override;

  // The one scope of the process, which QML engines are handed too.
  static KitTextScope& shared();
  static KitTextScope* create(QQmlEngine* engine, QJSEngine* script);

  ZmKitLocalizations* table() const { return table_.get(); }

  // Switches to `locale`'s language; a language the kit does not support is ignored.
  void setLocale(const QString& locale);

 signals:
  void tableChanged();

 private:
  // Only shared() makes one: QML would prefer a public default constructor to create().
  KitTextScope();

  static const ZmKitLocalizationsDelegate delegate_;
  std::unique_ptr<ZmKitLocalizations> table_;
};

}  // namespace zt::zmkit
