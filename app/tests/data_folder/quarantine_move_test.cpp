#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "core/data_folder/legacy_data_migration.h"
#include "migration_test_support.h"

namespace zt::app {
namespace {

using testing::fileBytes;
using testing::namesIn;
using testing::writeFile;

QByteArray record(const QString& quarantinePath, const QString& original) {
  return QJsonDocument(QJsonObject{{QStringLiteral("quarantinePath"), quarantinePath},
                                   {QStringLiteral("originalPath"), original}})
      .toJson(QJsonDocument::Compact);
}

class QuarantineMoveTest : public ::testing::Test {
 protected:
  QString source(const QString& name = {}) const {
    return root.filePath(QStringLiteral("Support/ZelmorTarvo/quarantine")) +
           (name.isEmpty() ? QString() : QLatin1Char('/') + name);
  }
  QString target(const QString& name = {}) const {
    return root.filePath(QStringLiteral("data/quarantine")) +
           (name.isEmpty() ? QString() : QLatin1Char('/') + name);
  }
  LegacyDataMigration migration() const {
    LegacyDataMigration result;
    result.dataFolder = root.filePath(QStringLiteral("data"));
    result.quarantineFolders = {source()};
    return result;
  }
  QTemporaryDir root;
};

TEST_F(QuarantineMoveTest, APairMovesWithItsPathRewrittenIntoAnOwnerOnlyFolder) {
  writeFile(source(QStringLiteral("a")), "payload");
  writeFile(source(QStringLiteral("a.meta")),
            record(source(QStringLiteral("a")), QStringLiteral("/home/x/a")));
  const auto report = migration().moveQuarantine();
  EXPECT_EQ(fileBytes(target(QStringLiteral("a"))), "payload");
  const QJsonObject moved =
      QJsonDocument::fromJson(fileBytes(target(QStringLiteral("a.meta")))).object();
  EXPECT_EQ(moved.value(QStringLiteral("quarantinePath")).toString(), target(QStringLiteral("a")));
  EXPECT_EQ(moved.value(QStringLiteral("originalPath")).toString(), QStringLiteral("/home/x/a"));
  EXPECT_EQ(QFileInfo(target()).permissions() & 0x0077, QFile::Permissions());
  EXPECT_FALSE(QFileInfo::exists(source()));
  EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("Support/ZelmorTarvo"))));
  EXPECT_EQ(report.moved,
            (QStringList{
                source(QStringLiteral("a")) + QStringLiteral(" to ") + target(QStringLiteral("a")),
                source(QStringLiteral("a.meta")) + QStringLiteral(" to ") +
                    target(QStringLiteral("a.meta")) + QStringLiteral(" (its path rewritten)")}));
}

TEST_F(QuarantineMoveTest, TheLongestRecordNamePairsFirst) {
  writeFile(source(QStringLiteral("a")), "lone");
  writeFile(source(QStringLiteral("a.meta")), "file named a.meta");
  writeFile(source(QStringLiteral("a.meta.meta")), record({}, QStringLiteral("/x")));
  migration().moveQuarantine();
  EXPECT_EQ(namesIn(target()), (QStringList{QStringLiteral("a"), QStringLiteral("a.meta"),
                                            QStringLiteral("a.meta.meta")}));
  EXPECT_EQ(fileBytes(target(QStringLiteral("a.meta"))), "file named a.meta");
  EXPECT_EQ(QJsonDocument::fromJson(fileBytes(target(QStringLiteral("a.meta.meta"))))
                .object()
                .value(QStringLiteral("quarantinePath"))
                .toString(),
            target(QStringLiteral("a.meta")));
}

TEST_F(QuarantineMoveTest, ADifferentFileAlreadyThereGetsTheNextNumber) {
  writeFile(target(QStringLiteral("a")), "someone else");
  writeFile(source(QStringLiteral("a")), "incoming");
  writeFile(source(QStringLiteral("a.meta")),
            record(source(QStringLiteral("a")), QStringLiteral("/x")));
  migration().moveQuarantine();
  EXPECT_EQ(fileBytes(target(QStringLiteral("a"))), "someone else");
  EXPECT_EQ(fileBytes(target(QStringLiteral("a (1)"))), "incoming");
  EXPECT_EQ(QJsonDocument::fromJson(fileBytes(target(QStringLiteral("a (1).meta"))))
                .object()
                .value(QStringLiteral("quarantinePath"))
                .toString(),
            target(QStringLiteral("a (1)")));
}

TEST_F(QuarantineMoveTest, ARecordThatIsNotJsonIsCarriedAsItWas) {
  writeFile(source(QStringLiteral("b")), "x");
  writeFile(source(QStringLiteral("b.meta")), "\xff not json");
  const auto report = migration().moveQuarantine();
  EXPECT_EQ(fileBytes(target(QStringLiteral("b.meta"))), "\xff not json");
  EXPECT_TRUE(report.moved.last().endsWith(
      QStringLiteral(" (not a record Tarvo can read, carried as it was)")));
}

TEST_F(QuarantineMoveTest, AnInterruptedCopyIsRecognisedByContentOnTheNextStart) {
  writeFile(source(QStringLiteral("c")), "same bytes");
  writeFile(source(QStringLiteral("c.meta")),
            record(source(QStringLiteral("c")), QStringLiteral("/x")));
  writeFile(target(QStringLiteral("c")), "same bytes");  // copied, then the process ended
  const auto report = migration().moveQuarantine();
  EXPECT_EQ(namesIn(target()), (QStringList{QStringLiteral("c"), QStringLiteral("c.meta")}));
  EXPECT_EQ(report.moved.first(), source(QStringLiteral("c")) + QStringLiteral(" to ") +
                                      target(QStringLiteral("c")) +
                                      QStringLiteral(" (an earlier start had copied it)"));
  EXPECT_FALSE(QFileInfo::exists(source()));
}

TEST_F(QuarantineMoveTest, EqualLengthsAreNotEnoughToCountAsTheSameFile) {
  writeFile(target(QStringLiteral("d")), "AAAA");
  writeFile(source(QStringLiteral("d")), "BBBB");
  migration().moveQuarantine();
  EXPECT_EQ(fileBytes(target(QStringLiteral("d"))), "AAAA");
  EXPECT_EQ(fileBytes(target(QStringLiteral("d (1)"))), "BBBB");
}

TEST_F(QuarantineMoveTest, ARepeatedRunFindsNothingLeft) {
  writeFile(source(QStringLiteral("e")), "1");
  writeFile(source(QStringLiteral("e.meta")), record({}, QStringLiteral("/x")));
  migration().moveQuarantine();
  const auto again = migration().moveQuarantine();
  EXPECT_TRUE(again.lines().isEmpty());
}

TEST_F(QuarantineMoveTest, ACopyAcrossDevicesLeavesNoStagingFile) {
  LegacyDataMigration crossDevice = migration();
  crossDevice.rename = [](const QString&, const QString&, QString*) { return false; };
  writeFile(source(QStringLiteral("f")), "content");
  crossDevice.moveQuarantine();
  EXPECT_EQ(namesIn(target()), QStringList{QStringLiteral("f")});
  EXPECT_EQ(fileBytes(target(QStringLiteral("f"))), "content");
}

TEST_F(QuarantineMoveTest, AStagingNameOwnedByAQuarantinedFileStopsThePair) {
  LegacyDataMigration crossDevice = migration();
  crossDevice.rename = [](const QString&, const QString&, QString*) { return false; };
  writeFile(target(QStringLiteral("g.migrating")), "a real quarantined file");
  writeFile(target(QStringLiteral("g.migrating.meta")), record({}, QStringLiteral("/y")));
  writeFile(source(QStringLiteral("g")), "incoming");
  const auto report = crossDevice.moveQuarantine();
  EXPECT_EQ(fileBytes(target(QStringLiteral("g.migrating"))), "a real quarantined file");
  ASSERT_EQ(report.failed.size(), 1);
  EXPECT_TRUE(
      report.failed[0].contains(QStringLiteral("a quarantined file already has the staging name")));
  EXPECT_TRUE(QFileInfo::exists(source(QStringLiteral("g"))));
}

}  // namespace
}  // namespace zt::app
