#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "l10n/app_localizations.h"

class QJSEngine;
class QQmlEngine;

namespace zt::app {

// Holds the catalogue of the language in force and resolves that language: the user's
// explicit choice, else the system's preferred languages, else English. Pages bind to
// L10n.tr.<key>; a language change replaces the catalogue and every binding follows at once.
class LocalizationScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(L10n)
  QML_SINGLETON
  // The catalogue of the language in force.
  Q_PROPERTY(zt::app::AppLocalizations* tr READ tr NOTIFY languageChanged)
  // Its language code, the locale pages format dates and grouped numbers with.
  Q_PROPERTY(QString localeName READ localeName NOTIFY languageChanged)
  // The user's choice (a language code), empty to follow the system.
  Q_PROPERTY(QString explicitLanguage READ explicitLanguage WRITE setExplicitLanguage NOTIFY
                 explicitLanguageChanged)
  // The system's preferred languages, most preferred first.
  Q_PROPERTY(QStringList systemLanguages READ systemLanguages WRITE setSystemLanguages NOTIFY
                 systemLanguagesChanged)
  // The languages offered, in resolution order.
  Q_PROPERTY(QStringList supportedLanguages READ supportedLanguages CONSTANT)

 public:
  explicit LocalizationScope(QStringList systemLanguages, QObject* parent = nullptr);
  ~LocalizationScope() override;

  // The one scope of the process, which QML engines are handed too. It follows the
  // system's languages as QLocale reports them and their changes while running.
  static LocalizationScope& shared();
  static LocalizationScope* create(QQmlEngine* engine, QJSEngine* script);

  AppLocalizations* tr() const { return catalogue_.get(); }
  QString localeName() const { return catalogue_->localeName(); }
  QString explicitLanguage() const { return explicitLanguage_; }
  QStringList systemLanguages() const { return systemLanguages_; }
  QStringList supportedLanguages() const;

  void setExplicitLanguage(const QString& code);
  void setSystemLanguages(const QStringList& languages);

 signals:
  void languageChanged();
  void explicitLanguageChanged();
  void systemLanguagesChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void resolve();
  // Follows the system's language changes once an application object exists.
  void watchSystemLanguages();

  bool watching_ = false;

  QString explicitLanguage_;
  QStringList systemLanguages_;
  std::unique_ptr<AppLocalizations> catalogue_;
};

// The catalogue of the language in force, for texts made outside a page's bindings.
inline const AppLocalizations& l10n() { return *LocalizationScope::shared().tr(); }

}  // namespace zt::app
