// The bundled licence notices that start-up adds to the licence registry.

#include "core/licenses/license_collectors.h"

#include <gtest/gtest.h>

#include "licenses/license_registry.h"
#include "support/qt_app.h"

namespace zt::app {
namespace {

const QString kSep = QString(80, '=') + "\n";

TEST(ThirdPartyNotices, HeadersAndBodiesAlternateAfterThePreamble) {
  const QString text = "preamble\n" + kSep + "one\nUSED-BY: alpha@1.2.3, beta\n" + kSep +
                       "\n  Alpha licence\n\nsecond line\n\n" + kSep +
                       "blank body\nUSED-BY: gamma\n" + kSep + "   \n\n" + kSep + "no names\n" +
                       kSep + "Some text\n" + kSep + "empty names\nUSED-BY: , @9\n" + kSep +
                       "Text\n" + kSep + "two lines\nUSED-BY: delta\nUSED-BY: epsilon@0.1\n" +
                       kSep + "Delta text";
  EXPECT_EQ(parseThirdPartyNotices(text),
            (QList<ThirdPartyNotice>{{{"alpha", "beta"}, "Alpha licence\n\nsecond line"},
                                     {{"delta", "epsilon"}, "Delta text"}}));
}

TEST(ThirdPartyNotices, AHeaderWithoutBodyAndALongerRuleAreNotNotices) {
  EXPECT_TRUE(parseThirdPartyNotices("preamble\n" + kSep + "USED-BY: alone\n").isEmpty());
  EXPECT_TRUE(parseThirdPartyNotices("USED-BY: a\n" + QString(81, '=') + "\nbody\n").isEmpty());
}

TEST(LicenseCollectors, TheCoreLibrariesQtAndTheFontsAreRegistered) {
  zt::test::ensureQtApp();
  kit::LicenseRegistry registry;
  registerCoreLicenses(registry);
  QStringList packages;
  for (const auto& entry : registry.entries()) {
    EXPECT_FALSE(entry.paragraphs.isEmpty()) << entry.packages.join(",").toStdString();
    packages << entry.packages;
  }
  for (const char* name : {"OpenSSL", "oneTBB", "argon2", "nlohmann_json", "pugixml", "ICU",
                           "libplist", "Qt", "QtKeychain"}) {
    EXPECT_TRUE(packages.contains(name)) << name;
  }
  const qsizetype core = registry.entries().size();
  registerFontLicenses(registry);
  QStringList fonts;
  for (qsizetype i = core; i < registry.entries().size(); ++i)
    fonts << registry.entries()[i].packages;
  for (const char* name : {"JetBrains Mono", "Space Grotesk", "Atkinson Hyperlegible"}) {
    EXPECT_TRUE(fonts.contains(name)) << name;
  }
}

}  // namespace
}  // namespace zt::app
