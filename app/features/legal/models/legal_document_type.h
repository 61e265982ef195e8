#pragma once

#include <QString>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::legal {

// The legal documents, in declaration order. Only the first three ship as documents; the
// others exist with their titles and glyphs alone.
enum class LegalDocumentType {
  termsOfService,
  privacyPolicy,
  eula,
  gdprPolicy,
  cookiePolicy,
  acceptableUsePolicy
};

// The type's name as pages pass it ("termsOfService", "privacyPolicy", "eula", …), and
// the type of a name; an unknown name is the terms of service.
QString legalDocumentName(LegalDocumentType type);
LegalDocumentType legalDocumentNamed(const QString& name);

// The languages the documents are written in.
inline constexpr const char* kLegalLanguages[] = {"en", "fr", "de", "es", "nl", "pt"};

// The document's file among the assets; none for the types that do not ship.
std::optional<QString> legalAssetFile(LegalDocumentType type);
// "assets/legal/<language>/<file>"; empty for the types that do not ship.
QString legalAssetPath(LegalDocumentType type, const QString& language = QStringLiteral("en"));
// The documents' language for a locale tag: its language part in lower case when the
// documents exist in it, else English ("pt_BR" → "pt", "it-IT" → "en").
QString resolveLegalLanguage(const QString& tag);
QString legalDocumentTitle(const AppLocalizations& l10n, LegalDocumentType type);
int legalDocumentGlyph(LegalDocumentType type);

}  // namespace zt::app::legal
