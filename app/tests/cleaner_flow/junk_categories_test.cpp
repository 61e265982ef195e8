#include "features/cleaner/models/junk_categories.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "features/cleaner/models/junk_records.h"

namespace zt::app::cleaner {
namespace {

using C = ScanCategory;

QList<C> listOf(const CategorySet& set) { return QList<C>(set.begin(), set.end()); }

TEST(JunkCategories, PresetsHoldTheirExactSets) {
  EXPECT_EQ(listOf(categoriesFor(ScanPreset::quick)), (QList<C>{C::userCache, C::logs}));
  EXPECT_EQ(listOf(categoriesFor(ScanPreset::standard)),
            (QList<C>{C::userCache, C::logs, C::downloads, C::devTools, C::creativeApps}));
  // This build runs on Linux: machine-wide caches, mail, language files and phone backups have
  // no places there.
  const CategorySet deep = categoriesFor(ScanPreset::deep);
  EXPECT_EQ(deep.size(), 9u);
  for (C absent : {C::browserData, C::windowsPrefetch, C::systemCache, C::mail, C::languageFiles,
                   C::iosBackups}) {
    EXPECT_FALSE(deep.contains(absent)) << categoryIdentifier(absent).toStdString();
  }
  EXPECT_EQ(initialEnabledCategories(), categoriesFor(ScanPreset::standard));
}

TEST(JunkCategories, AvailabilityByPlatform) {
  using P = HostPlatform;
  const struct {
    C category;
    bool macos;
    bool linuxDesktop;
  } cases[] = {
      {C::systemCache, true, false},         {C::browserData, true, true},
      {C::cloudStorage, true, true},         {C::mail, true, false},
      {C::languageFiles, true, false},       {C::iosBackups, true, false},
      {C::creativeApps, true, true},         {C::windowsPrefetch, false, false},
      {C::windowsUpgradeLogs, false, false},
  };
  for (const auto& c : cases) {
    const std::string name = categoryIdentifier(c.category).toStdString();
    EXPECT_EQ(isAvailableOn(c.category, P::macos), c.macos) << name;
    EXPECT_EQ(isAvailableOn(c.category, P::linuxDesktop), c.linuxDesktop) << name;
    EXPECT_TRUE(isAvailableOn(c.category, P::windows)) << name;
  }
}

TEST(JunkCategories, ScanOrderGoesByPhaseThenByEnumeration) {
  EXPECT_EQ(inPhaseOrder({C::downloads, C::userCache, C::systemCache}),
            (QList<C>{C::systemCache, C::userCache, C::downloads}));
  EXPECT_EQ(inPhaseOrder({C::creativeApps, C::devTools}), (QList<C>{C::devTools, C::creativeApps}));
  EXPECT_EQ(inPhaseOrder({C::mail, C::iosBackups, C::logs, C::languageFiles, C::systemCache}),
            (QList<C>{C::systemCache, C::logs, C::languageFiles, C::iosBackups, C::mail}));
  EXPECT_EQ(inPhaseOrder(categoriesFor(ScanPreset::deep)),
            (QList<C>{C::systemLogs, C::logs, C::devTools, C::aiTools, C::devEnvironments,
                      C::userCache, C::cloudStorage, C::creativeApps, C::downloads}));
}

TEST(JunkCategories, IdentifiersRoundTripAndRiskBytesMap) {
  for (C category : kScanCategories) {
    EXPECT_EQ(categoryFromIdentifier(categoryIdentifier(category)), category);
  }
  EXPECT_EQ(categoryIdentifier(C::directXShaderCache), QStringLiteral("directXShaderCache"));
  EXPECT_FALSE(categoryFromIdentifier(QStringLiteral("SystemCache")));
  EXPECT_EQ(riskFromByte(0), DeletionRisk::safe);
  EXPECT_EQ(riskFromByte(1), DeletionRisk::moderate);
  EXPECT_EQ(riskFromByte(7), DeletionRisk::caution);
}

TEST(JunkRecords, EntriesConvertWithAbsentCodesAndSaturatedSizes) {
  const JunkFileEntry entry(QStringLiteral("/a"), std::numeric_limits<quint64>::max(), 0,
                            QStringLiteral("Installer: a"), QString(), {QStringLiteral("a")}, 1,
                            QStringLiteral("installer"), {QStringLiteral("/a.meta")}, std::nullopt);
  const JunkFile file = junkFileFromEntry(entry);
  EXPECT_EQ(file.size, std::numeric_limits<qint64>::max());
  EXPECT_EQ(file.modified.toMSecsSinceEpoch(), 0);
  EXPECT_FALSE(file.descriptionCode);
  EXPECT_EQ(file.risk, DeletionRisk::moderate);
  EXPECT_EQ(file.group, QStringLiteral("installer"));
  EXPECT_EQ(file.paths, QStringList{QStringLiteral("/a.meta")});

  const JunkNote note = junkNoteFromEntry(JunkNoteEntry(QStringLiteral("t"), QString(), {}, 5));
  EXPECT_FALSE(note.code);
  EXPECT_EQ(note.bytes, 5);
}

TEST(JunkRecords, DescriptionsFallBackToTheEnglishText) {
  const auto en = app::testing::catalogue("en");
  JunkFile file;
  file.description = QStringLiteral("fallback");
  file.descriptionCode = QStringLiteral("installer");
  file.descriptionArgs = {QStringLiteral("setup.dmg")};
  EXPECT_EQ(file.descriptionText(*en), QStringLiteral("Installer: setup.dmg"));
  file.descriptionArgs.clear();
  EXPECT_EQ(file.descriptionText(*en), QStringLiteral("fallback"));
}

}  // namespace
}  // namespace zt::app::cleaner
