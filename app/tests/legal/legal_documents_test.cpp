// The legal documents: their language, their assets with the English fallback, loading
// that follows the language, and Markdown shown without markup or remote content.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMap>
#include <QUrl>

#include "features/legal/models/legal_document_type.h"
#include "features/legal/presenters/legal_document_view.h"
#include "features/legal/presenters/legal_markdown.h"
#include "features/legal/services/legal_assets.h"
#include "features/legal/state/legal_document_notifier.h"
#include "l10n/app_localizations.h"
#include "support/bridge_test_support.h"
#include "support/qt_app.h"

namespace zt::app::legal {
namespace {

class MapAssets final : public LegalAssets {
 public:
  std::optional<QString> read(const QString& assetPath) const override {
    ++reads;
    if (!files.contains(assetPath)) return std::nullopt;
    return files.value(assetPath);
  }
  QMap<QString, QString> files;
  mutable int reads = 0;
};

TEST(LegalLanguage, TakesTheLanguagePartWhenTheDocumentsExistInIt) {
  const std::pair<QString, QString> cases[] = {
      {"nl", "nl"},    {"pt_BR", "pt"}, {"pt-BR", "pt"}, {"FR-ca", "fr"},
      {"it_IT", "en"}, {"", "en"},      {"de", "de"},    {"es-419", "es"},
  };
  for (const auto& [tag, language] : cases)
    EXPECT_EQ(resolveLegalLanguage(tag), language) << tag.toStdString();
}

TEST(LegalDocumentType, NamesItsAssetAndTitle) {
  const auto english = lookupAppLocalizations(QStringLiteral("en"));
  EXPECT_EQ(legalAssetPath(LegalDocumentType::privacyPolicy, QStringLiteral("nl")),
            QStringLiteral("assets/legal/nl/privacy_policy.md"));
  EXPECT_EQ(legalAssetPath(LegalDocumentType::eula), QStringLiteral("assets/legal/en/eula.md"));
  EXPECT_EQ(legalAssetPath(LegalDocumentType::cookiePolicy), QString());
  EXPECT_EQ(legalDocumentTitle(*english, LegalDocumentType::eula),
            QStringLiteral("End User License Agreement"));
  EXPECT_EQ(legalDocumentNamed(QStringLiteral("termsOfService")),
            LegalDocumentType::termsOfService);
  EXPECT_EQ(legalDocumentNamed(legalDocumentName(LegalDocumentType::eula)),
            LegalDocumentType::eula);
}

TEST(LegalAssetsBundled, EveryShippedDocumentExistsInEveryLanguage) {
  zt::test::ensureQtApp();
  const BundledLegalAssets assets;
  for (LegalDocumentType type : {LegalDocumentType::termsOfService,
                                 LegalDocumentType::privacyPolicy, LegalDocumentType::eula}) {
    for (const char* language : kLegalLanguages) {
      const std::optional<QString> text =
          assets.read(legalAssetPath(type, QString::fromLatin1(language)));
      ASSERT_TRUE(text.has_value()) << language << " " << legalDocumentName(type).toStdString();
      EXPECT_TRUE(text->startsWith(QLatin1String("# "))) << language;
    }
  }
  EXPECT_FALSE(assets.read(QStringLiteral("assets/legal/it/eula.md")).has_value());
}

TEST(LegalLoading, AMissingTranslationFallsBackToEnglishAndAMissingEnglishFails) {
  MapAssets assets;
  assets.files[QStringLiteral("assets/legal/en/eula.md")] = QStringLiteral("# EULA");
  assets.files[QStringLiteral("assets/legal/nl/privacy_policy.md")] = QStringLiteral("# Privacy");
  EXPECT_EQ(loadLegalDocument(assets, LegalDocumentType::eula, QStringLiteral("fr")),
            (LegalDocument{LegalDocumentType::eula, QStringLiteral("# EULA")}));
  EXPECT_EQ(
      loadLegalDocument(assets, LegalDocumentType::privacyPolicy, QStringLiteral("nl"))->markdown,
      QStringLiteral("# Privacy"));
  EXPECT_FALSE(loadLegalDocument(assets, LegalDocumentType::termsOfService, QStringLiteral("fr")));
  EXPECT_FALSE(loadLegalDocument(assets, LegalDocumentType::gdprPolicy, QStringLiteral("en")));
}

TEST(LegalLoading, TheNotifierLoadsOnTheLoopAndReloadsInANewLanguage) {
  zt::test::ensureQtApp();
  MapAssets assets;
  assets.files[QStringLiteral("assets/legal/en/privacy_policy.md")] = QStringLiteral("# Privacy");
  assets.files[QStringLiteral("assets/legal/de/privacy_policy.md")] =
      QStringLiteral("# Datenschutz");
  LegalDocumentNotifier notifier(LegalDocumentType::privacyPolicy, assets, QStringLiteral("en"));
  EXPECT_EQ(notifier.state().status, LegalLoadStatus::loading);
  ASSERT_TRUE(::zt::app::testing::spinUntil(
      [&] { return notifier.state().status == LegalLoadStatus::loaded; }));
  EXPECT_EQ(notifier.state().document->markdown, QStringLiteral("# Privacy"));
  const int reads = assets.reads;
  notifier.setLanguage(QStringLiteral("en"));  // the same language keeps what is shown
  EXPECT_EQ(notifier.state().status, LegalLoadStatus::loaded);
  EXPECT_EQ(assets.reads, reads);
  notifier.setLanguage(QStringLiteral("de"));
  EXPECT_EQ(notifier.state().status, LegalLoadStatus::loading);
  ASSERT_TRUE(::zt::app::testing::spinUntil(
      [&] { return notifier.state().status == LegalLoadStatus::loaded; }));
  EXPECT_EQ(notifier.state().document->markdown, QStringLiteral("# Datenschutz"));

  assets.files.clear();
  notifier.setLanguage(QStringLiteral("fr"));
  ASSERT_TRUE(::zt::app::testing::spinUntil(
      [&] { return notifier.state().status == LegalLoadStatus::failed; }));
  const auto english = lookupAppLocalizations(QStringLiteral("en"));
  const LegalDocumentView view = legalDocumentView(notifier.state(), *english);
  EXPECT_TRUE(view.failed);
  EXPECT_EQ(view.failureText, QStringLiteral("Failed to load document"));
  EXPECT_EQ(view.title, QStringLiteral("Privacy Policy"));
}

TEST(LegalMarkdown, ShowsNoRawMarkupAndFetchesNothing) {
  zt::test::ensureQtApp();
  const MarkdownStyle style{Qt::black,     Qt::gray,  Qt::blue,
                            Qt::lightGray, Qt::white, QStringLiteral("JetBrains Mono")};
  const QString html = legalMarkdownHtml(
      QStringLiteral("# Title\n\nText <script>alert(1)</script> and <b>bold</b>.\n\n"
                     "<img src=\"https://tracker.example/pixel.png\">\n\n"
                     "![logo](https://tracker.example/logo.png) after\n\n"
                     "| A | B |\n|---|---|\n| 1 | 2 |\n\n"
                     "See [the site](https://zelmortarvo.com/privacy) and `code`.\n"),
      style);
  EXPECT_FALSE(html.contains(QLatin1String("<script"))) << html.toStdString();
  EXPECT_FALSE(html.contains(QLatin1String("<b>")));
  EXPECT_TRUE(html.contains(QLatin1String("&lt;script&gt;")));
  EXPECT_FALSE(html.contains(QLatin1String("<img")));
  EXPECT_FALSE(html.contains(QLatin1String("tracker.example/logo.png")));
  EXPECT_TRUE(html.contains(QLatin1String("after")));
  EXPECT_TRUE(html.contains(QLatin1String("href=\"https://zelmortarvo.com/privacy\"")));
  EXPECT_TRUE(html.contains(QLatin1String("<table")));
  EXPECT_TRUE(html.contains(QLatin1String("JetBrains Mono")));
  // Code sits a little under the 14-pixel body text, never above it.
  EXPECT_TRUE(html.contains(QLatin1String("font-size:13px"))) << html.toStdString();
  EXPECT_FALSE(html.contains(QLatin1String("font-size:13pt")));
}

TEST(LegalMarkdown, OnlyWebAndMailLinksOpen) {
  const std::pair<QString, bool> cases[] = {
      {"https://zelmortarvo.com/privacy", true},
      {"http://zelmortarvo.com", true},
      {"mailto:privacy@zelmortarvo.com", true},
      {"HTTPS://ZELMORTARVO.COM", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"zelmortarvo://auth?code=1", false},
      {"https://", false},
      {"mailto:", false},
      {"relative/page.html", false},
  };
  for (const auto& [link, openable] : cases) {
    EXPECT_EQ(isOpenableLegalLink(QUrl(link, QUrl::StrictMode)), openable) << link.toStdString();
  }
}

}  // namespace
}  // namespace zt::app::legal
