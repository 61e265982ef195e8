// The quarantine's files and records on a temporary folder: quarantining, listing,
// restoring, deleting and purging, and the refusals that keep it safe.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/preferences/preference_store.h"
#include "fake_security_core.h"
#include "features/security/services/quarantine_store.h"
#include "features/security/state/quarantine_notifier.h"
#include "support/view_driver.h"

namespace zt::app::security {
namespace {

using testing::FakeSecurityCore;

void writeFile(const QString& path, const QByteArray& bytes = "echo harmless test\n") {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int modeOf(const QString& path) {
  struct stat info {};
  ::lstat(QFile::encodeName(path).constData(), &info);
  return info.st_mode & 07777;
}

template <typename T>
T wait(QFuture<T> future) {
  EXPECT_TRUE(zt::test::pumpUntil([&] { return future.isFinished(); }));
  if constexpr (!std::is_void_v<T>) return future.result();
}

class Quarantine : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    folder = temp.filePath("data/quarantine");
    downloads = temp.filePath("home/Downloads");
    QuarantineServices services;
    services.folder = [this] { return folder; };
    services.refusal = [this](const QString& path) { return core.deletionRefusal(path); };
    services.moveToTrash = [this](const QString& path) { return core.moveToTrash(path); };
    services.folderMoved = [] { return QtFuture::makeReadyFuture(); };
    services.restrictToUser = [this](const QString& path) -> std::optional<QString> {
      restricted << path;
      ::chmod(QFile::encodeName(path).constData(), 0700);
      return std::nullopt;
    };
    services.keepDays = [this] { return keepDays; };
    services.preferences = &preferences;
    services.now = [this] { return now; };
    notifier = std::make_unique<QuarantineNotifier>(std::move(services));
  }

  QuarantinedFile quarantined(const QString& path) {
    EXPECT_TRUE(wait(notifier->quarantineFile(path, "Hidden executable file", 2)))
        << notifier->state().error.value_or("").toStdString();
    return notifier->state().quarantinedFiles.value(0);
  }

  QTemporaryDir temp;
  QString folder;
  QString downloads;
  FakeSecurityCore core;
  MemoryPreferenceStore preferences;
  QStringList restricted;
  int keepDays = 30;
  QDateTime now = QDateTime::fromMSecsSinceEpoch(1700000000123);
  std::unique_ptr<QuarantineNotifier> notifier;
};

TEST_F(Quarantine, QuarantiningMovesTheFileInOwnerOnlyWithItsRecord) {
  const QString source = downloads + "/a.pkg";
  writeFile(source);
  ::chmod(QFile::encodeName(source).constData(), 0755);
  const QuarantinedFile file = quarantined(source);

  EXPECT_EQ(file.quarantinePath, folder + "/1700000000123_a.pkg");
  EXPECT_FALSE(QFileInfo::exists(source));
  EXPECT_EQ(readFile(file.quarantinePath), "echo harmless test\n");
  EXPECT_EQ(modeOf(file.quarantinePath), 0600);
  EXPECT_EQ(modeOf(folder), 0700);
  EXPECT_EQ(restricted, QStringList{folder});
  const QByteArray record = readFile(file.quarantinePath + ".meta");
  EXPECT_TRUE(record.startsWith("{\"originalPath\":\"" + source.toUtf8() +
                                "\",\"quarantinePath\":\"" + file.quarantinePath.toUtf8() +
                                "\",\"threatName\":\"Hidden executable file\",\"severity\":2,"
                                "\"quarantinedAt\":\""))
      << record.toStdString();
  EXPECT_EQ(core.refusalAsked, QStringList{source});
  EXPECT_EQ(quarantineAttributeValue(now), QStringLiteral("0182;6553f100;ZelmorTarvo;quarantine"));
}

TEST_F(Quarantine, RefusalsMissingFilesAndLinksLeaveEverythingInPlace) {
  const QString source = downloads + "/b.sh";
  writeFile(source);
  core.refusal = QStringLiteral("protected");
  EXPECT_FALSE(wait(notifier->quarantineFile(source, "x", 1)));
  EXPECT_EQ(notifier->state().failure, QuarantineFailure::refused);
  EXPECT_EQ(notifier->state().refusal, QStringLiteral("protected"));
  EXPECT_TRUE(QFileInfo::exists(source));
  EXPECT_FALSE(QFileInfo::exists(folder));

  core.refusal.reset();
  EXPECT_FALSE(wait(notifier->quarantineFile(downloads + "/gone", "x", 1)));
  EXPECT_EQ(notifier->state().failure, QuarantineFailure::fileMissing);
  EXPECT_FALSE(notifier->state().refusal.has_value());

  const QString link = downloads + "/link.sh";
  ASSERT_TRUE(QFile::link(source, link));
  EXPECT_FALSE(wait(notifier->quarantineFile(link, "x", 1)));
  EXPECT_EQ(notifier->state().failure, QuarantineFailure::refused);
  EXPECT_EQ(notifier->state().refusal, QStringLiteral("link"));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_TRUE(notifier->state().quarantinedFiles.isEmpty());
}

TEST_F(Quarantine, RestoreMovesBackIntoARecreatedFolderButNeverReplaces) {
  const QString source = downloads + "/deep/c.bin";
  writeFile(source);
  QuarantinedFile file = quarantined(source);
  QDir(downloads + "/deep").removeRecursively();
  EXPECT_TRUE(wait(notifier->restoreFile(file.quarantinePath, file.originalPath)));
  EXPECT_EQ(readFile(source), "echo harmless test\n");
  EXPECT_FALSE(QFileInfo::exists(file.quarantinePath + ".meta"));
  EXPECT_TRUE(notifier->state().quarantinedFiles.isEmpty());

  now = now.addSecs(1);
  file = quarantined(source);
  writeFile(source, "a new file took its place");
  EXPECT_FALSE(wait(notifier->restoreFile(file.quarantinePath, file.originalPath)));
  EXPECT_EQ(notifier->state().failure, QuarantineFailure::occupied);
  EXPECT_EQ(readFile(source), "a new file took its place");
  EXPECT_TRUE(QFileInfo::exists(file.quarantinePath));
  EXPECT_EQ(notifier->state().quarantinedFiles.size(), 1);
}

// A restored file keeps the owner-only mode the quarantine gave it, whatever mode it had
// before: running it again is the user's own choice. A record an earlier version wrote with
// the old mode changes nothing.
TEST_F(Quarantine, ARestoredFileStaysOwnerOnlyAndNotExecutable) {
  for (const int mode : {0755, 0640, 0700, 04750}) {
    const QString source = downloads + QStringLiteral("/run-%1.sh").arg(mode, 0, 8);
    writeFile(source);
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), mode_t(mode)), 0);
    now = now.addSecs(1);
    const QuarantinedFile file = quarantined(source);
    EXPECT_EQ(modeOf(file.quarantinePath), 0600);
    EXPECT_FALSE(readFile(file.quarantinePath + ".meta").contains("mode"));
    EXPECT_TRUE(wait(notifier->restoreFile(file.quarantinePath, file.originalPath)));
    EXPECT_EQ(modeOf(source), 0600) << mode;
  }
  QDir().mkpath(folder);
  writeFile(folder + "/5_old.sh");
  ::chmod(QFile::encodeName(folder + "/5_old.sh").constData(), 0600);
  writeFile(folder + "/5_old.sh.meta", "{\"originalPath\":\"" + downloads.toUtf8() +
                                           "/old.sh\",\"quarantinePath\":\"" + folder.toUtf8() +
                                           "/5_old.sh\",\"threatName\":\"x\",\"severity\":1,"
                                           "\"quarantinedAt\":\"2026-12-01T10:00:00.000\","
                                           "\"mode\":493}");
  wait(notifier->loadQuarantined());
  const QList<QuarantinedFile> files = notifier->state().quarantinedFiles;
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(wait(notifier->restoreFile(files[0].quarantinePath, files[0].originalPath)));
  EXPECT_EQ(modeOf(downloads + "/old.sh"), 0600);
}

TEST_F(Quarantine, ListingTakesTheFileBesideItsRecordAndPathsOutsideAreRefused) {
  const QString victim = temp.filePath("home/important.txt");
  writeFile(victim, "keep me");
  QDir().mkpath(folder);
  // A planted record that names a file outside the folder.
  writeFile(folder + "/1_evil.meta",
            "{\"originalPath\":\"/tmp/nowhere/evil\",\"quarantinePath\":\"" + victim.toUtf8() +
                "\",\"quarantinedAt\":\"2026-12-01T10:00:00.000\"}");
  // A record of a moved folder, lying beside its file.
  writeFile(folder + "/2_moved.bin");
  writeFile(folder + "/2_moved.bin.meta",
            "{\"originalPath\":\"/x/moved.bin\",\"quarantinePath\":\"/old/quarantine/2_moved.bin\","
            "\"threatName\":null,\"quarantinedAt\":\"2026-12-02T10:00:00.000\"}");
  writeFile(folder + "/broken.meta", "{not json");

  wait(notifier->loadQuarantined());
  const QList<QuarantinedFile>& files = notifier->state().quarantinedFiles;
  ASSERT_EQ(files.size(), 2);
  EXPECT_EQ(files[0].quarantinePath, folder + "/2_moved.bin");  // newest first
  EXPECT_EQ(files[0].threatName, QStringLiteral("Unknown"));
  EXPECT_EQ(files[0].severity, 0);
  EXPECT_EQ(files[1].quarantinePath, folder + "/1_evil");

  // Deleting the planted entry removes only what lies in the folder.
  EXPECT_TRUE(wait(notifier->deleteQuarantined(files[1].quarantinePath)));
  EXPECT_EQ(readFile(victim), "keep me");
  // A path outside the folder is refused outright, by restore and delete alike.
  EXPECT_FALSE(wait(notifier->deleteQuarantined(victim)));
  EXPECT_EQ(notifier->state().failure, QuarantineFailure::remove);
  EXPECT_FALSE(wait(notifier->restoreFile(folder + "/../../home/important.txt", "/tmp/x")));
  EXPECT_EQ(readFile(victim), "keep me");
  // A link inside the folder is never moved out.
  ASSERT_TRUE(QFile::link(victim, folder + "/3_link"));
  EXPECT_FALSE(wait(notifier->restoreFile(folder + "/3_link", temp.filePath("home/out"))));
  EXPECT_FALSE(QFileInfo::exists(temp.filePath("home/out")));
}

TEST_F(Quarantine, PurgeCountsTheKeepPeriodFromTheLaterOfArrivalAndTheFirstPurge) {
  const QString source = downloads + "/old.bin";
  writeFile(source);
  now = QDateTime(QDate(2026, 1, 1), QTime(12, 0));
  const QuarantinedFile file = quarantined(source);

  // The first load ever, 31 days later: the purge starts now, the file stays.
  now = now.addDays(31);
  wait(notifier->loadQuarantined());
  EXPECT_EQ(notifier->state().quarantinedFiles.size(), 1);
  EXPECT_EQ(preferences.value("quarantine_purge_since").toLongLong(), now.toMSecsSinceEpoch());
  // Exactly the keep period after the purge start: not yet.
  now = now.addDays(30);
  wait(notifier->loadQuarantined());
  EXPECT_EQ(notifier->state().quarantinedFiles.size(), 1);
  // Past it: purged, file and record.
  now = now.addMSecs(1);
  wait(notifier->loadQuarantined());
  EXPECT_TRUE(notifier->state().quarantinedFiles.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(file.quarantinePath));
  EXPECT_FALSE(QFileInfo::exists(file.quarantinePath + ".meta"));
}

TEST_F(Quarantine, TheKeepPeriodComesFromThePreference) {
  preferences.setValue("quarantine_purge_since", 0);
  now = QDateTime(QDate(2026, 1, 1), QTime(12, 0));
  writeFile(downloads + "/a.bin");
  quarantined(downloads + "/a.bin");
  keepDays = 7;
  now = now.addDays(8);
  wait(notifier->loadQuarantined());
  EXPECT_TRUE(notifier->state().quarantinedFiles.isEmpty());
}

TEST_F(Quarantine, DeletingAFlaggedFileGoesThroughTheCoresTrash) {
  struct Case {
    CleanResultData clean;
    bool ok;
    const char* error;
  };
  const Case cases[] = {
      {CleanResultData(10, 1, 0, {}, {"/x"}, true, std::nullopt, 1, {}), true, nullptr},
      {CleanResultData(0, 0, 0, {}, {}, true, std::nullopt, 0, {}), false,
       "Failed to delete: nothing was removed"},
      {CleanResultData(0, 0, 1, {"/x: protected"}, {}, true, std::nullopt, 0, {"/x"}), false,
       "Failed to delete: /x: protected"},
  };
  for (const Case& c : cases) {
    core.clean = c.clean;
    EXPECT_EQ(wait(notifier->deleteFile("/x")), c.ok);
    EXPECT_FALSE(notifier->state().isLoading);
    if (c.error) {
      EXPECT_EQ(notifier->state().error, QString::fromLatin1(c.error));
      EXPECT_EQ(notifier->state().failure, QuarantineFailure::remove);
    }
  }
  EXPECT_EQ(core.trashed, (QStringList{"/x", "/x", "/x"}));
}

TEST_F(Quarantine, IgnoredPathsGrowAndTheNextOperationClearsTheLastFailure) {
  notifier->ignoreThreat("/a");
  notifier->ignoreThreat("/b");
  EXPECT_EQ(notifier->state().ignoredPaths, (QSet<QString>{"/a", "/b"}));
  EXPECT_FALSE(wait(notifier->quarantineFile("/missing", "x", 0)));
  ASSERT_TRUE(notifier->state().error.has_value());
  wait(notifier->loadQuarantined());
  EXPECT_FALSE(notifier->state().error.has_value());
  EXPECT_FALSE(notifier->state().failure.has_value());
  EXPECT_EQ(notifier->state().ignoredPaths.size(), 2);
}

TEST(QuarantineRecord, ReadsBackWhatItWritesAndRefusesMalformedRecords) {
  const QuarantinedFile file{"/a/\"quoted\"\nname", "/q/1_name", "Hidden executable file", 3,
                             QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1, 123))};
  EXPECT_EQ(parseQuarantineRecord(quarantineRecordJson(file)), file);
  for (const char* bad :
       {"[]",
        "{\"originalPath\":1,\"quarantinePath\":\"a\",\"quarantinedAt\":\"2026-01-01T00:00:00\"}",
        "{\"originalPath\":\"a\",\"quarantinePath\":\"a\"}",
        "{\"originalPath\":\"a\",\"quarantinePath\":\"a\",\"quarantinedAt\":\"soon\"}"}) {
    EXPECT_FALSE(parseQuarantineRecord(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace zt::app::security
