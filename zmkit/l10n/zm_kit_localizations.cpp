#include "l10n/zm_kit_localizations.h"

#include <QQmlEngine>

#include "l10n/kit_text_scope.h"
#include "l10n/locale_code.h"

namespace zt::zmkit {
namespace {

constexpr ZmKitTexts kDe{u"Schließen",
                         u"Kopieren",
                         u"Kopiert",
                         u"Schließen",
                         u"Updates kommen von Flathub",
                         u"Ihr Software-Center hält diese Kopie auf dem neuesten Stand.",
                         u"Minimieren",
                         u"Maximieren",
                         u"Wiederherstellen",
                         u"Schließen"};
constexpr ZmKitTexts kEn{u"Close",
                         u"Copy",
                         u"Copied",
                         u"Dismiss",
                         u"Updates come from Flathub",
                         u"Your software center keeps this copy up to date.",
                         u"Minimize",
                         u"Maximize",
                         u"Restore",
                         u"Close"};
constexpr ZmKitTexts kEs{u"Cerrar",
                         u"Copiar",
                         u"Copiado",
                         u"Cerrar",
                         u"Las actualizaciones llegan de Flathub",
                         u"Su centro de software mantiene esta copia actualizada.",
                         u"Minimizar",
                         u"Maximizar",
                         u"Restaurar",
                         u"Cerrar"};
constexpr ZmKitTexts kFr{u"Fermer",
                         u"Copier",
                         u"Copié",
                         u"Fermer",
                         u"Les mises à jour viennent de Flathub",
                         u"Votre centre de logiciels maintient cette copie à jour.",
                         u"Réduire",
                         u"Agrandir",
                         u"Restaurer",
                         u"Fermer"};
constexpr ZmKitTexts kNl{u"Sluiten",
                         u"Kopiëren",
                         u"Gekopieerd",
                         u"Sluiten",
                         u"Updates komen van Flathub",
                         u"Uw softwarecentrum houdt deze kopie up-to-date.",
                         u"Minimaliseren",
                         u"Maximaliseren",
                         u"Herstellen",
                         u"Sluiten"};
constexpr ZmKitTexts kPt{u"Fechar",
                         u"Copiar",
                         u"Copiado",
                         u"Fechar",
                         u"As atualizações vêm do Flathub",
                         u"O seu centro de software mantém esta cópia atualizada.",
                         u"Minimizar",
                         u"Maximizar",
                         u"Restaurar",
                         u"Fechar"};

const ZmKitTexts* textsFor(const QString& code) {
  if (code == u"de") return &kDe;
  if (code == u"en") return &kEn;
  if (code == u"es") return &kEs;
  if (code == u"fr") return &kFr;
  if (code == u"nl") return &kNl;
  if (code == u"pt") return &kPt;
  return nullptr;
}

}  // namespace

ZmKitLocalizations::ZmKitLocalizations(QString localeName, const ZmKitTexts& texts, QObject* parent)
    : QObject(parent), localeName_(std::move(localeName)), texts_(texts) {}

const ZmKitLocalizations* ZmKitLocalizations::of(const QObject* element) {
  if (element == nullptr || qmlEngine(element) == nullptr) return nullptr;
  return KitTextScope::shared().table();
}

std::unique_ptr<ZmKitLocalizations> lookupZmKitLocalizations(const QString& locale) {
  const QString code = l10n::languageCodeOf(locale);
  if (const ZmKitTexts* texts = textsFor(code)) {
    return std::make_unique<ZmKitLocalizations>(code, *texts);
  }
  throw l10n::UnsupportedLocaleError(
      l10n::unsupportedLocaleMessage(u"ZmKitLocalizations", l10n::canonicalLocaleText(locale)));
}

bool ZmKitLocalizationsDelegate::isSupported(const QString& locale) const {
  return l10n::isSupportedLanguage(locale);
}

std::unique_ptr<ZmKitLocalizations> ZmKitLocalizationsDelegate::load(const QString& locale) const {
  return lookupZmKitLocalizations(locale);
}

const ZmKitLocalizations& notificationStrings(const QObject* element) {
  if (const ZmKitLocalizations* table = ZmKitLocalizations::of(element)) return *table;
  static const ZmKitLocalizations english(QStringLiteral("en"), kEn);
  return english;
}

}  // namespace zt::zmkit
