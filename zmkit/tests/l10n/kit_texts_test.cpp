#include <gtest/gtest.h>

#include <QObject>
#include <array>

#include "l10n/kit_text_scope.h"
#include "l10n/locale_code.h"
#include "l10n/zm_kit_localizations.h"

namespace zt::zmkit {
namespace {

struct Row {
  const char* language;
  // close, copy, copied, dismiss, managed title and message, the four window buttons
  std::array<const char16_t*, 10> texts;
};

// clang-format off
const Row kRows[] = {
    {"en", {u"Close", u"Copy", u"Copied", u"Dismiss", u"Updates come from Flathub",
            u"Your software center keeps this copy up to date.", u"Minimize", u"Maximize", u"Restore",
            u"Close"}},
    {"de", {u"Schließen", u"Kopieren", u"Kopiert", u"Schließen", u"Updates kommen von Flathub",
            u"Ihr Software-Center hält diese Kopie auf dem neuesten Stand.", u"Minimieren",
            u"Maximieren", u"Wiederherstellen", u"Schließen"}},
    {"es", {u"Cerrar", u"Copiar", u"Copiado", u"Cerrar", u"Las actualizaciones llegan de Flathub",
            u"Su centro de software mantiene esta copia actualizada.", u"Minimizar", u"Maximizar",
            u"Restaurar", u"Cerrar"}},
    {"fr", {u"Fermer", u"Copier", u"Copié", u"Fermer", u"Les mises à jour viennent de Flathub",
            u"Votre centre de logiciels maintient cette copie à jour.", u"Réduire", u"Agrandir",
            u"Restaurer", u"Fermer"}},
    {"nl", {u"Sluiten", u"Kopiëren", u"Gekopieerd", u"Sluiten", u"Updates komen van Flathub",
            u"Uw softwarecentrum houdt deze kopie up-to-date.", u"Minimaliseren", u"Maximaliseren",
            u"Herstellen", u"Sluiten"}},
    {"pt", {u"Fechar", u"Copiar", u"Copiado", u"Fechar", u"As atualizações vêm do Flathub",
            u"O seu centro de software mantém esta cópia atualizada.", u"Minimizar", u"Maximizar",
            u"Restaurar", u"Fechar"}},
};
// clang-format on

TEST(KitTexts, EveryKeyInEveryLanguage) {
  for (const Row& row : kRows) {
    const auto table = lookupZmKitLocalizations(QString::fromLatin1(row.language));
    EXPECT_EQ(table->localeName(), QString::fromLatin1(row.language));
    const QString actual[] = {table->dialogClose(),
                              table->notificationsCopy(),
                              table->notificationsCopied(),
                              table->notificationsDismiss(),
                              table->updatesManagedBySystemTitle(),
                              table->updatesManagedBySystemMessage(),
                              table->windowMinimize(),
                              table->windowMaximize(),
                              table->windowRestore(),
                              table->windowClose()};
    for (std::size_t i = 0; i < row.texts.size(); ++i) {
      EXPECT_EQ(actual[i], QString::fromUtf16(row.texts[i])) << row.language << " #" << i;
    }
  }
}

TEST(KitTexts, RegionIsIgnoredAndOtherLanguagesFail) {
  EXPECT_EQ(lookupZmKitLocalizations(QStringLiteral("nl-BE"))->notificationsCopy(),
            QStringLiteral("Kopiëren"));
  try {
    lookupZmKitLocalizations(QStringLiteral("it"));
    FAIL() << "Italian has no table";
  } catch (const l10n::UnsupportedLocaleError& error) {
    EXPECT_EQ(
        error.message(),
        QStringLiteral("ZmKitLocalizations.delegate failed to load unsupported locale \"it\". "
                       "This is likely an issue with the localizations generation tool. "
                       "Please file an issue with a reproducible sample app and the "
                       "localizations generator configuration that was used."));
  }
  const ZmKitLocalizationsDelegate delegate;
  EXPECT_TRUE(delegate.isSupported(QStringLiteral("pt-BR")));
  EXPECT_FALSE(delegate.isSupported(QStringLiteral("it")));
  EXPECT_FALSE(delegate.shouldReload(delegate));
}

TEST(KitTexts, ToastsOutsideTheKitScopeReadEnglish) {
  QObject plain;
  EXPECT_EQ(ZmKitLocalizations::of(&plain), nullptr);
  EXPECT_EQ(notificationStrings(&plain).notificationsDismiss(), QStringLiteral("Dismiss"));
  EXPECT_EQ(notificationStrings(nullptr).notificationsCopy(), QStringLiteral("Copy"));
}

TEST(KitTextScope, SwitchesTablesAndIgnoresUnsupportedLanguages) {
  KitTextScope& scope = KitTextScope::shared();
  scope.setLocale(QStringLiteral("fr"));
  EXPECT_EQ(scope.table()->dialogClose(), QStringLiteral("Fermer"));
  scope.setLocale(QStringLiteral("ja"));
  EXPECT_EQ(scope.table()->dialogClose(), QStringLiteral("Fermer"));
  scope.setLocale(QStringLiteral("en"));
  EXPECT_EQ(scope.table()->dialogClose(), QStringLiteral("Close"));
}

}  // namespace
}  // namespace zt::zmkit
