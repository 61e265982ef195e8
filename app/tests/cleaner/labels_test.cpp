#include <gtest/gtest.h>

#include <QSet>

#include "features/cleaner/models/browser_data_type.h"
#include "features/cleaner/models/project_kind.h"
#include "features/cleaner/models/scan_category.h"
#include "l10n/catalogue_fixture.h"

namespace zt::app::cleaner {
namespace {

using app::testing::catalogue;
using app::testing::kLanguages;
using app::testing::SixTexts;

TEST(ScanCategoryLabel, EveryCategoryHasItsOwnLabelInEveryLanguage) {
  for (const char* language : kLanguages) {
    const auto l10n = catalogue(language);
    QSet<QString> labels;
    for (ScanCategory category : kScanCategories)
      labels.insert(ScanCategoryLabel::label(category, *l10n));
    EXPECT_EQ(labels.size(), 24) << language;
    EXPECT_FALSE(labels.contains(QString())) << language;
  }
}

TEST(ScanCategoryLabel, ReadsAsEachLanguageNamesIt) {
  struct Row {
    ScanCategory category;
    SixTexts expected;
  };
  // clang-format off
  const Row rows[] = {
      {ScanCategory::downloads, {u"Downloads", u"Downloads", u"Descargas", u"Téléchargements", u"Downloads", u"Transferências"}},
      {ScanCategory::windowsOld, {u"Windows.old", u"Windows.old", u"Windows.old", u"Windows.old", u"Windows.old", u"Windows.old"}},
      {ScanCategory::userCache, {u"Application Caches", u"Anwendungs-Caches", u"Cachés de aplicaciones", u"Caches des applications", u"Applicatiecaches", u"Caches de aplicações"}},
      {ScanCategory::aiTools, {u"AI Tools", u"KI-Tools", u"Herramientas de IA", u"Outils d’IA", u"AI-tools", u"Ferramentas de IA"}},
  };
  // clang-format on
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
      EXPECT_EQ(ScanCategoryLabel::label(row.category, *catalogue(kLanguages[i])),
                QString::fromUtf16(row.expected[i]))
          << kLanguages[i];
    }
  }
}

TEST(BrowserDataTypeLabel, LabelsTheSixTypesInOrder) {
  const SixTexts german{u"Cache",     u"Cookies",          u"Verlauf",
                        u"Sitzungen", u"Lokaler Speicher", u"Service Worker"};
  const SixTexts english{u"Cache",    u"Cookies",       u"History",
                         u"Sessions", u"Local Storage", u"Service Workers"};
  const auto de = catalogue("de");
  const auto en = catalogue("en");
  for (std::size_t i = 0; i < kBrowserDataTypes.size(); ++i) {
    EXPECT_EQ(BrowserDataTypeLabel::label(kBrowserDataTypes[i], *de),
              QString::fromUtf16(german[i]));
    EXPECT_EQ(BrowserDataTypeLabel::label(kBrowserDataTypes[i], *en),
              QString::fromUtf16(english[i]));
  }
}

TEST(ProjectKindLabel, NamesTheSixKindsAndPassesOthersThrough) {
  const std::pair<const char*, const char*> rows[] = {
      {"rust", "Rust"},     {"node", "Node.js"},  {"flutter", "Flutter"},
      {"gradle", "Gradle"}, {"python", "Python"}, {"next", "Next.js"},
      {"zig", "zig"},       {"Rust", "Rust"},     {"", ""},
  };
  for (const auto& [key, label] : rows)
    EXPECT_EQ(projectKindLabel(QString::fromLatin1(key)), QLatin1StringView(label));
}

}  // namespace
}  // namespace zt::app::cleaner
