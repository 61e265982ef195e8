#include "licenses/license_catalog.h"

#include <gtest/gtest.h>

#include "family/zelmor_app_catalog.h"
#include "licenses/license_viewer_state.h"

namespace zt::kit {
namespace {

namespace lc = license_catalog;

QList<LicenseParagraph> text(std::initializer_list<const char*> paragraphs) {
  QList<LicenseParagraph> list;
  for (const char* p : paragraphs) list << LicenseParagraph{QString::fromUtf8(p), 0};
  return list;
}

struct IdCase {
  const char* first;
  const char* id;
};

class ExtractId : public ::testing::TestWithParam<IdCase> {};

TEST_P(ExtractId, FromFirstParagraph) {
  EXPECT_EQ(lc::extractLicenseId(text({"  ", GetParam().first, "MIT License"})),
            QString::fromLatin1(GetParam().id))
      << GetParam().first;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractId,
    ::testing::Values(IdCase{"Apache License, Version 2.0", "Apache"},
                      IdCase{"Apache-2.0", "Apache-2.0"},
                      IdCase{"Licensed under the apache license, version 2.0", "Apache-2.0"},
                      IdCase{"BSD 3-Clause License", "BSD"}, IdCase{"BSD-3-Clause", "BSD-3-Clause"},
                      IdCase{"Copyright (c) 2020 Someone", ""}, IdCase{"mit license text", "MIT"},
                      IdCase{"Unlicense is what this is", "UNLICENSE"},
                      IdCase{"This is free and unencumbered software released under the unlicense",
                             "Unlicense"},
                      IdCase{"GPL-2.0 or later", "GPL-2.0"}, IdCase{"LGPL-3.0", "LGPL"},
                      IdCase{"zlib License", "ZLIB"}, IdCase{"MPL 2.0 applies", "MPL"},
                      IdCase{"ISC", "ISC"}, IdCase{"MITTENS", ""}));

TEST(ExtractId, LongFirstParagraphSkipsPhrases) {
  const QString longText = QStringLiteral("Permission is granted under the mit license ") +
                           QString(200, QLatin1Char('x'));
  EXPECT_EQ(lc::extractLicenseId({LicenseParagraph{longText, 0}}), QString());
  EXPECT_EQ(lc::extractLicenseId({}), QString());
}

TEST(Families, MatchAsTheChipsPromise) {
  EXPECT_TRUE(lc::matchesFamily(QStringLiteral("MIT"), QStringLiteral("MIT")));
  EXPECT_FALSE(lc::matchesFamily(QStringLiteral("MIT-0"), QStringLiteral("MIT")));
  EXPECT_TRUE(lc::matchesFamily(QStringLiteral("Apache"), QStringLiteral("Apache-2.0")));
  for (const char* id : {"", "GPL-2.0", "ISC", "ZLIB"}) {
    EXPECT_TRUE(lc::matchesFamily(QString::fromLatin1(id), QStringLiteral("Other"))) << id;
  }
  EXPECT_FALSE(lc::matchesFamily(QStringLiteral("BSD-3-Clause"), QStringLiteral("Other")));
  EXPECT_TRUE(lc::matchesFamily(QStringLiteral("anything"), QStringLiteral("All")));
}

TEST(BuildEntries, MergesByFirstPackageAndSorts) {
  const QList<LicenseRegistryEntry> registry{
      {{QStringLiteral("zeta")}, text({"Copyright Z"})},
      {{QStringLiteral("Alpha"), QStringLiteral("beta")}, text({"ISC"})},
      {{}, text({"MIT"})},
      {{QStringLiteral("zeta")}, text({"MIT", "more"})},
  };
  const auto entries = lc::buildEntries(registry);
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0].name, QStringLiteral("Alpha"));
  EXPECT_EQ(entries[1].name, QStringLiteral("zeta"));
  EXPECT_EQ(entries[1].paragraphs.size(), 3);
  EXPECT_EQ(entries[1].licenseId, QStringLiteral("MIT"));  // the empty id takes the later one
}

TEST(Visible, QueryAndFamilyFilter) {
  const QList<PackageLicense> entries{{QStringLiteral("qt"), {}, QStringLiteral("LGPL")},
                                      {QStringLiteral("fmt"), {}, QStringLiteral("MIT")},
                                      {QStringLiteral("tbb"), {}, QStringLiteral("Apache-2.0")}};
  EXPECT_EQ(lc::visible(entries, QStringLiteral("   "), QStringLiteral("All")).size(), 3);
  const auto apache = lc::visible(entries, QStringLiteral("apache"), QStringLiteral("All"));
  ASSERT_EQ(apache.size(), 1);
  EXPECT_EQ(apache[0].name, QStringLiteral("tbb"));
  EXPECT_EQ(lc::visible(entries, QString(), QStringLiteral("Other")).size(), 1);
}

TEST(RenderPlain, IndentsAndSeparates) {
  const QList<LicenseParagraph> notice{{QStringLiteral("TITLE"), -1},
                                       {QStringLiteral("body"), 0},
                                       {QStringLiteral("nested"), 2},
                                       {QStringLiteral("end   "), 1}};
  EXPECT_EQ(lc::renderPlain(notice), QStringLiteral("TITLE\n\nbody\n\n    nested\n\n  end"));
}

TEST(ViewerState, SelectionSurvivesFiltersAndTextsFollowCounts) {
  LicenseViewerState state;
  state.loadFrom({{{QStringLiteral("one")}, text({"MIT"})}});
  EXPECT_FALSE(state.loading());
  EXPECT_EQ(state.countBadgeText(), QStringLiteral("1 package"));
  EXPECT_EQ(state.poweredByText(), QStringLiteral("1 open-source package powers this app"));
  state.setSelectedPackage(QStringLiteral("one"));
  state.setFamily(QStringLiteral("BSD"));
  EXPECT_TRUE(state.visibleEntries().isEmpty());
  EXPECT_TRUE(state.hasSelection());
  EXPECT_EQ(state.footerText(), QStringLiteral("0 of 1"));
  EXPECT_EQ(state.paragraphCountText(), QStringLiteral("1 paragraph"));
  state.setQuery(QStringLiteral("x"));
  EXPECT_EQ(state.noMatchText(), QStringLiteral("No packages match \"x\""));
  EXPECT_TRUE(LicenseViewerState::isWide(600));
  EXPECT_FALSE(LicenseViewerState::isWide(599));
}

TEST(FamilyCatalog, RunningAppIsLeftOutAndGridColumnsFollowWidth) {
  for (const auto& row :
       zelmor_app_catalog::byFamily(ZelmorAppFamily::Desktop, QStringLiteral("ZELMOR_TARVO"))) {
    EXPECT_NE(row.id, QStringLiteral("ZELMOR_TARVO"));
  }
  EXPECT_EQ(zelmor_app_catalog::columnsFor(1000, 3), 3);
  EXPECT_EQ(zelmor_app_catalog::columnsFor(600, 3), 2);
  EXPECT_EQ(zelmor_app_catalog::columnsFor(400, 3), 1);
  EXPECT_EQ(zelmor_app_catalog::columnsFor(std::numeric_limits<double>::infinity(), 3), 2);
  const QVariantList lines = ZelmorFamilyModel::gridLines({1, 2, 3}, 2);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[1].toList().size(), 2);
  EXPECT_FALSE(lines[1].toList()[1].isValid());
  ZelmorAppEntry store = zelmor_app_catalog::rows().first();
  store.cta = ZelmorAppCta::GetOnStore;
  EXPECT_EQ(store.ctaKindFor(), ZelmorAppCta::Install);
}

}  // namespace
}  // namespace zt::kit
