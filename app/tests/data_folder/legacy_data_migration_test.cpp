#include "core/data_folder/legacy_data_migration.h"

#include <gtest/gtest.h>

#include "migration_test_support.h"

namespace zt::app {
namespace {

using testing::fileBytes;
using testing::namesIn;
using testing::writeFile;

class LegacyDataMigrationTest : public ::testing::Test {
 protected:
  QString path(const QString& relative) const { return root.filePath(relative); }
  LegacyDataMigration migration() const {
    LegacyDataMigration result;
    result.dataFolder = path(QStringLiteral("data"));
    result.metricsConfigFolders = {path(QStringLiteral("old/zelmor"))};
    result.logFolders = {path(QStringLiteral("Logs/ZelmorTarvo"))};
    result.registryBackupFolders = {path(QStringLiteral("backups"))};
    return result;
  }
  QTemporaryDir root;
};

TEST_F(LegacyDataMigrationTest, OldLogsMoveAndTheirEmptyFoldersGo) {
  writeFile(path(QStringLiteral("Logs/ZelmorTarvo/zelmor_tarvo_2024-01-02.log")), "a");
  writeFile(path(QStringLiteral("Logs/ZelmorTarvo/zelmor_tarvo_2024-01-03.log")), "b");
  const auto report = migration().run();
  EXPECT_EQ(namesIn(path(QStringLiteral("data/app_logs"))),
            (QStringList{QStringLiteral("zelmor_tarvo_2024-01-02.log"),
                         QStringLiteral("zelmor_tarvo_2024-01-03.log")}));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Logs/ZelmorTarvo"))));
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Logs"))));
  const QStringList lines = report.lines();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("moved ") +
                          path(QStringLiteral("Logs/ZelmorTarvo/zelmor_tarvo_2024-01-02.log")) +
                          QStringLiteral(" to ") +
                          path(QStringLiteral("data/app_logs/zelmor_tarvo_2024-01-02.log")));
  EXPECT_EQ(lines[2],
            QStringLiteral("removed the empty folder ") + path(QStringLiteral("Logs/ZelmorTarvo")));
}

TEST_F(LegacyDataMigrationTest, ALegacyParentNamedLikeTheApplicationGoesWhenEmpty) {
  LegacyDataMigration nested = migration();
  nested.logFolders = {path(QStringLiteral("ZelmorTarvo/logs"))};
  writeFile(path(QStringLiteral("ZelmorTarvo/logs/zelmor_tarvo_1.log")), "a");
  writeFile(path(QStringLiteral("ZelmorTarvo/logs/other.txt")), "keep");
  nested.run();
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("ZelmorTarvo/logs/other.txt"))));
  QFile::remove(path(QStringLiteral("ZelmorTarvo/logs/other.txt")));
  writeFile(path(QStringLiteral("ZelmorTarvo/logs/zelmor_tarvo_2.log")), "b");
  const auto report = nested.run();
  EXPECT_EQ(report.removedFolders, (QStringList{path(QStringLiteral("ZelmorTarvo/logs")),
                                                path(QStringLiteral("ZelmorTarvo"))}));
}

TEST_F(LegacyDataMigrationTest, AnExistingTargetIsKeptAndTheLegacyFileStays) {
  writeFile(path(QStringLiteral("data/metrics_config.json")), "mine");
  writeFile(path(QStringLiteral("old/zelmor/metrics_config.json")), "old");
  const auto report = migration().run();
  EXPECT_EQ(fileBytes(path(QStringLiteral("data/metrics_config.json"))), "mine");
  EXPECT_EQ(report.lines(), QStringList{QStringLiteral("kept ") +
                                        path(QStringLiteral("old/zelmor/metrics_config.json")) +
                                        QStringLiteral(" (the data folder already has one)")});
}

TEST_F(LegacyDataMigrationTest, ARefusedRenameFallsBackToACopy) {
  LegacyDataMigration crossDevice = migration();
  crossDevice.rename = [](const QString&, const QString&, QString* error) {
    *error = QStringLiteral("Invalid cross-device link");
    return false;
  };
  writeFile(path(QStringLiteral("backups/a.REG")), "reg");
  writeFile(path(QStringLiteral("backups/b.txt")), "txt");
  crossDevice.run();
  EXPECT_EQ(fileBytes(path(QStringLiteral("data/registry_backups/a.REG"))), "reg");
  EXPECT_EQ(namesIn(path(QStringLiteral("backups"))), QStringList{QStringLiteral("b.txt")});
}

TEST_F(LegacyDataMigrationTest, StaleFontDownloadsAreDeletedOnlyWithLowerCaseDigests) {
  const QString digest(64, QLatin1Char('a'));
  writeFile(path(QStringLiteral("data/Inter_regular_") + digest + QStringLiteral(".ttf")), "f");
  writeFile(path(QStringLiteral("data/Inter_700italic_") + digest + QStringLiteral(".otf")), "f");
  writeFile(path(QStringLiteral("data/Inter_regular_") + digest.toUpper() + QStringLiteral(".ttf")),
            "f");
  writeFile(path(QStringLiteral("data/Inter_050_") + digest + QStringLiteral(".ttf")), "f");
  const auto report = migration().run();
  EXPECT_EQ(report.staleFonts.size(), 2);
  EXPECT_EQ(namesIn(path(QStringLiteral("data"))).size(), 2);
}

TEST(LegacyDataMigrationPlatform, EmptyHomeGivesNoFolders) {
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", "");
  const auto none = LegacyDataMigration::forPlatform(QStringLiteral("/data"));
  qputenv("HOME", "/home/ann");
  const auto some = LegacyDataMigration::forPlatform(QStringLiteral("/data"));
  qputenv("HOME", home);
  EXPECT_TRUE(none.logFolders.isEmpty() && none.quarantineFolders.isEmpty() &&
              none.metricsConfigFolders.isEmpty());
  EXPECT_EQ(some.logFolders, QStringList{QStringLiteral("/home/ann/Library/Logs/ZelmorTarvo")});
  EXPECT_EQ(
      some.quarantineFolders,
      QStringList{QStringLiteral("/home/ann/Library/Application Support/ZelmorTarvo/quarantine")});
}

}  // namespace
}  // namespace zt::app
