#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <memory>

namespace zt::zmkit {

// The texts of one language, one field per key.
struct ZmKitTexts {
  const char16_t* dialogClose;
  const char16_t* notificationsCopy;
  const char16_t* notificationsCopied;
  const char16_t* notificationsDismiss;
  const char16_t* updatesManagedBySystemTitle;
  const char16_t* updatesManagedBySystemMessage;
  const char16_t* windowMinimize;
  const char16_t* windowMaximize;
  const char16_t* windowRestore;
  const char16_t* windowClose;
};

// The kit's own text table: the tooltips of its dialog and toasts, the notice shown when
// the system's software centre manages updates, and the names of the window buttons. Separate from
// the application's catalogue so the kit's components work in any application.
class ZmKitLocalizations : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Tables come from ZmKitText.table")
  // The canonical language code this table was made for.
  Q_PROPERTY(QString localeName READ localeName CONSTANT)
  // Tooltip of the dialog's close button.
  Q_PROPERTY(QString dialogClose READ dialogClose CONSTANT)
  // Tooltip of a toast's copy button, before and during its copied state.
  Q_PROPERTY(QString notificationsCopy READ notificationsCopy CONSTANT)
  Q_PROPERTY(QString notificationsCopied READ notificationsCopied CONSTANT)
  // Tooltip of a toast's dismiss button.
  Q_PROPERTY(QString notificationsDismiss READ notificationsDismiss CONSTANT)
  // Title and body of the notice that the system manages updates.
  Q_PROPERTY(QString updatesManagedBySystemTitle READ updatesManagedBySystemTitle CONSTANT)
  Q_PROPERTY(QString updatesManagedBySystemMessage READ updatesManagedBySystemMessage CONSTANT)
  // Names of a title bar's window buttons (maximise reads restore while maximised).
  Q_PROPERTY(QString windowMinimize READ windowMinimize CONSTANT)
  Q_PROPERTY(QString windowMaximize READ windowMaximize CONSTANT)
  Q_PROPERTY(QString windowRestore READ windowRestore CONSTANT)
  Q_PROPERTY(QString windowClose READ windowClose CONSTANT)

 public:
  ZmKitLocalizations(QString localeName, const ZmKitTexts& texts, QObject* parent = nullptr);

  const QString& localeName() const { return localeName_; }
  QString dialogClose() const { return QString::fromUtf16(texts_.dialogClose); }
  QString notificationsCopy() const { return QString::fromUtf16(texts_.notificationsCopy); }
  QString notificationsCopied() const { return QString::fromUtf16(texts_.notificationsCopied); }
  QString notificationsDismiss() const { return QString::fromUtf16(texts_.notificationsDismiss); }
  QString updatesManagedBySystemTitle() const {
    return QString::fromUtf16(texts_.updatesManagedBySystemTitle);
  }
  QString updatesManagedBySystemMessage() const {
    return QString::fromUtf16(texts_.updatesManagedBySystemMessage);
  }
  QString windowMinimize() const { return QString::fromUtf16(texts_.windowMinimize); }
  QString windowMaximize() const { return QString::fromUtf16(texts_.windowMaximize); }
  QString windowRestore() const { return QString::fromUtf16(texts_.windowRestore); }
  QString windowClose() const { return QString::fromUtf16(texts_.windowClose); }

  // The table installed above `element` (an object created by a QML engine); nullptr
  // when there is none.
  static const ZmKitLocalizations* of(const QObject* element);

 private:
  QString localeName_;
  const ZmKitTexts& texts_;
};

// The table for the locale's language code; throws l10n::UnsupportedLocaleError for
// any language but the six.
std::unique_ptr<ZmKitLocalizations> lookupZmKitLocalizations(const QString& locale);

// The kit's localisation delegate: which languages it serves and how it loads them.
class ZmKitLocalizationsDelegate {
 public:
  bool isSupported(const QString& locale) const;
  // Loading reads nothing: the table is complete when this returns.
  std::unique_ptr<ZmKitLocalizations> load(const QString& locale) const;
  bool shouldReload(const ZmKitLocalizationsDelegate&) const { return false; }
};

// The table that toasts use: the one installed above `element`, or the English table
// when there is none, so toasts read well even outside the kit's scope.
const ZmKitLocalizations& notificationStrings(const QObject* element);

}  // namespace zt::zmkit
