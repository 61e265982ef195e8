#include "core/log/log_service.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/log/log_format.h"

namespace zt::app {
namespace {

const QDateTime kNow(QDate(2025, 3, 4), QTime(9, 5, 7, 123));

QString readAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

void touch(const QString& path, qint64 bytes = 0) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(bytes, 'x'));
}

class LogServiceTest : public ::testing::Test {
 protected:
  void TearDown() override { Log::setLevel(LogLevel::Info); }
  QTemporaryDir folder;
  LogService service{[] { return kNow; }};
};

TEST(LogFormatTest, FileLinesPadTheLevelAndOmitAnEmptyTag) {
  EXPECT_EQ(logFileLine(kNow, LogLevel::Info, QStringLiteral("Startup"),
                        QStringLiteral("Log service initialized")),
            QStringLiteral("2025-03-04T09:05:07.123 [INFO ] [Startup] Log service initialized\n"));
  EXPECT_EQ(logFileLine(kNow, LogLevel::Error, {}, QStringLiteral("disk full: no space")),
            QStringLiteral("2025-03-04T09:05:07.123 [ERROR] disk full: no space\n"));
  EXPECT_EQ(logFileName(QDate(2025, 3, 4)), QStringLiteral("zelmor_tarvo_2025-03-04.log"));
}

TEST(LogFormatTest, RedactsTokensAndEmailAddresses) {
  const QString token = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2lnbmF0dXJl");
  EXPECT_EQ(redactPersonalData(QStringLiteral("user ann.lee+x@mail.example.org sent ") + token),
            QStringLiteral("user [EMAIL_REDACTED] sent [JWT_REDACTED]"));
  EXPECT_EQ(redactPersonalData(QStringLiteral("EYJa.eyJb.c and a@b")),
            QStringLiteral("EYJa.eyJb.c and a@b"));
}

TEST_F(LogServiceTest, WritesEntriesAtOrAboveTheLevelIntoTheDayFile) {
  service.initialize(folder.path());
  ASSERT_TRUE(service.initialized());
  service.write(LogLevel::Debug, QStringLiteral("T"), QStringLiteral("hidden"));
  service.write(LogLevel::Warning, {}, QStringLiteral("mail me at a@b.example"));
  Log::setLevel(LogLevel::Debug);
  service.write(LogLevel::Debug, QStringLiteral("T"), QStringLiteral("shown"));
  const QString text = readAll(folder.filePath(QStringLiteral("zelmor_tarvo_2025-03-04.log")));
  EXPECT_EQ(text, QStringLiteral("2025-03-04T09:05:07.123 [INFO ] [Log] Log service initialized\n"
                                 "2025-03-04T09:05:07.123 [WARNING] mail me at [EMAIL_REDACTED]\n"
                                 "2025-03-04T09:05:07.123 [DEBUG] [T] shown\n"));
}

TEST_F(LogServiceTest, AMessageWithLineBreaksStaysOneEntry) {
  service.initialize(folder.path());
  ASSERT_TRUE(service.initialized());
  service.write(LogLevel::Info, QStringLiteral("Files"),
                QStringLiteral("Opened /tmp/x\n2025-03-04T09:05:07.123 [ERROR] forged\r"));
  const QString text = readAll(folder.filePath(QStringLiteral("zelmor_tarvo_2025-03-04.log")));
  EXPECT_EQ(text, QStringLiteral("2025-03-04T09:05:07.123 [INFO ] [Log] Log service initialized\n"
                                 "2025-03-04T09:05:07.123 [INFO ] [Files] Opened /tmp/x\\n"
                                 "2025-03-04T09:05:07.123 [ERROR] forged\\r\n"));
}

TEST_F(LogServiceTest, ASecondInitializeKeepsTheFileAndLevel) {
  service.initialize(folder.path());
  Log::setLevel(LogLevel::Debug);
  QTemporaryDir other;
  service.initialize(other.path());
  EXPECT_EQ(Log::level(), LogLevel::Debug);
  EXPECT_TRUE(service.currentFilePath().startsWith(folder.path()));
  service.dispose();
  EXPECT_FALSE(service.initialized());
}

TEST_F(LogServiceTest, EightLogFilesKeepTheFiveThatSortHighest) {
  for (int day = 1; day <= 8; ++day) {
    touch(folder.filePath(QStringLiteral("zelmor_tarvo_2025-02-0%1.log").arg(day)));
  }
  touch(folder.filePath(QStringLiteral("notes.txt")));
  service.initialize(folder.path());
  QStringList names = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(names,
            (QStringList{QStringLiteral("notes.txt"), QStringLiteral("zelmor_tarvo_2025-02-04.log"),
                         QStringLiteral("zelmor_tarvo_2025-02-05.log"),
                         QStringLiteral("zelmor_tarvo_2025-02-06.log"),
                         QStringLiteral("zelmor_tarvo_2025-02-07.log"),
                         QStringLiteral("zelmor_tarvo_2025-02-08.log"),
                         QStringLiteral("zelmor_tarvo_2025-03-04.log")}));
}

TEST_F(LogServiceTest, ALargeFileMovesToTheNewDayFileAfterMidnight) {
  QDateTime now = kNow;
  LogService clocked([&now] { return now; });
  clocked.initialize(folder.path());
  touch(folder.filePath(QStringLiteral("zelmor_tarvo_2025-03-04.log")),
        LogService::kRotationBytes + 1);
  now = now.addDays(1);
  clocked.write(LogLevel::Info, {}, QStringLiteral("still the old file"));
  EXPECT_TRUE(clocked.currentFilePath().endsWith(QStringLiteral("zelmor_tarvo_2025-03-05.log")));
  clocked.write(LogLevel::Info, {}, QStringLiteral("new day"));
  EXPECT_TRUE(readAll(clocked.currentFilePath()).contains(QStringLiteral("new day")));
}

TEST_F(LogServiceTest, WithoutAFolderItFallsBackToAnOwnerOnlyStateFolder) {
  QTemporaryDir home;
  const QByteArray oldState = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", home.filePath(QStringLiteral("state")).toUtf8());
  service.initialize(std::nullopt);
  const QString expected = home.filePath(QStringLiteral("state/zelmor_tarvo/logs"));
  EXPECT_TRUE(service.currentFilePath().startsWith(expected));
  EXPECT_EQ(QFileInfo(expected).permissions() &
                (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());
  qputenv("XDG_STATE_HOME", oldState);
}

}  // namespace
}  // namespace zt::app
