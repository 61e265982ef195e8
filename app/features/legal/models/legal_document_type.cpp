#include "features/legal/models/legal_document_type.h"

#include <QRegularExpression>

#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::legal {

namespace {

constexpr LegalDocumentType kTypes[] = {
    LegalDocumentType::termsOfService, LegalDocumentType::privacyPolicy,
    LegalDocumentType::eula,           LegalDocumentType::gdprPolicy,
    LegalDocumentType::cookiePolicy,   LegalDocumentType::acceptableUsePolicy};

}  // namespace

QString legalDocumentName(LegalDocumentType type) {
  switch (type) {
    case LegalDocumentType::termsOfService:
      return QStringLiteral("termsOfService");
    case LegalDocumentType::privacyPolicy:
      return QStringLiteral("privacyPolicy");
    case LegalDocumentType::eula:
      return QStringLiteral("eula");
    case LegalDocumentType::gdprPolicy:
      return QStringLiteral("gdprPolicy");
    case LegalDocumentType::cookiePolicy:
      return QStringLiteral("cookiePolicy");
    case LegalDocumentType::acceptableUsePolicy:
      return QStringLiteral("acceptableUsePolicy");
  }
  return QString();
}

LegalDocumentType legalDocumentNamed(const QString& name) {
  for (LegalDocumentType type : kTypes) {
    if (legalDocumentName(type) == name) return type;
  }
  return LegalDocumentType::termsOfService;
}

std::optional<QString> legalAssetFile(LegalDocumentType type) {
  switch (type) {
    case LegalDocumentType::termsOfService:
      return QStringLiteral("terms_of_service.md");
    case LegalDocumentType::privacyPolicy:
      return QStringLiteral("privacy_policy.md");
    case LegalDocumentType::eula:
      return QStringLiteral("eula.md");
    case LegalDocumentType::gdprPolicy:
    case LegalDocumentType::cookiePolicy:
    case LegalDocumentType::acceptableUsePolicy:
      break;
  }
  return std::nullopt;
}

QString legalAssetPath(LegalDocumentType type, const QString& language) {
  const std::optional<QString> file = legalAssetFile(type);
  if (!file) return QString();
  return QStringLiteral("assets/legal/") + language + QLatin1Char('/') + *file;
}

QString resolveLegalLanguage(const QString& tag) {
  const QString language = tag.toLower().section(QRegularExpression(QStringLiteral("[_-]")), 0, 0);
  for (const char* known : kLegalLanguages) {
    if (language == QLatin1String(known)) return language;
  }
  return QStringLiteral("en");
}

QString legalDocumentTitle(const AppLocalizations& l10n, LegalDocumentType type) {
  switch (type) {
    case LegalDocumentType::termsOfService:
      return l10n.settings_termsOfService();
    case LegalDocumentType::privacyPolicy:
      return l10n.settings_privacyPolicy();
    case LegalDocumentType::eula:
      return l10n.legal_eula();
    case LegalDocumentType::gdprPolicy:
      return l10n.legal_gdprPolicy();
    case LegalDocumentType::cookiePolicy:
      return l10n.legal_cookiePolicy();
    case LegalDocumentType::acceptableUsePolicy:
      return l10n.legal_acceptableUsePolicy();
  }
  return QString();
}

int legalDocumentGlyph(LegalDocumentType type) {
  switch (type) {
    case LegalDocumentType::termsOfService:
      return kit::ZmGlyph::ScrollText;
    case LegalDocumentType::privacyPolicy:
      return kit::ZmGlyph::ShieldCheck;
    case LegalDocumentType::eula:
      return kit::ZmGlyph::FileText;
    case LegalDocumentType::gdprPolicy:
      return kit::ZmGlyph::Scale;
    case LegalDocumentType::cookiePolicy:
      return kit::ZmGlyph::Cookie;
    case LegalDocumentType::acceptableUsePolicy:
      return kit::ZmGlyph::Gavel;
  }
  return kit::ZmGlyph::FileText;
}

}  // namespace zt::app::legal
