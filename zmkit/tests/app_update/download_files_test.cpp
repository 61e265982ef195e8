// The file side of a download: safe names, free names that replace nothing, the folder probe
// and the checksum.
#include "app_update/download_files.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zt::kit {
namespace {

namespace files = download_files;

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QString sha256(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

TEST(DownloadFiles, PortalNamesAreCutToTheirLastPartAndRefusedWhenUnsafe) {
  struct Case {
    const char* portal;
    const char* name;  // nullptr: refused
  };
  for (const Case& c :
       {Case{"ZelmorTarvo-1.2.0.deb", "ZelmorTarvo-1.2.0.deb"},
        Case{"releases/1.2/ZelmorTarvo.AppImage", "ZelmorTarvo.AppImage"},
        Case{"..\\..\\Setup.exe", "Setup.exe"}, Case{"..", nullptr}, Case{"a/b/..", nullptr},
        Case{"dir/", nullptr}, Case{".", nullptr}, Case{"C:Setup.exe", nullptr},
        Case{"Setup\t.exe", nullptr}, Case{"Setup\x7f.exe", nullptr}, Case{"", nullptr}}) {
    const UpdateResult<QString> result = files::safeFileName(QString::fromLatin1(c.portal));
    if (c.name) {
      ASSERT_TRUE(result.ok()) << c.portal;
      EXPECT_EQ(result.value(), QString::fromLatin1(c.name));
    } else {
      ASSERT_FALSE(result.ok()) << c.portal;
      EXPECT_EQ(result.failure().code(), QStringLiteral("INVALID_FILENAME"));
      EXPECT_EQ(result.failure().message(), QStringLiteral("Invalid file name from the portal"));
    }
  }
}

TEST(DownloadFiles, CandidateNamesNumberBeforeTheLastExtension) {
  const QStringList tar =
      files::candidateNames(QStringLiteral("/d"), QStringLiteral("Setup.tar.gz"));
  ASSERT_EQ(tar.size(), 1000);
  EXPECT_EQ(tar[0], QStringLiteral("/d/Setup.tar.gz"));
  EXPECT_EQ(tar[1], QStringLiteral("/d/Setup.tar (1).gz"));
  EXPECT_EQ(tar[999], QStringLiteral("/d/Setup.tar (999).gz"));
  EXPECT_EQ(files::candidateNames(QStringLiteral("/d"), QStringLiteral("Setup"))[2],
            QStringLiteral("/d/Setup (2)"));
}

TEST(DownloadFiles, AFreeNameStepsOverFilesFoldersAndDanglingLinks) {
  QTemporaryDir folder;
  write(folder.filePath("z.deb"), "old");
  ASSERT_TRUE(QDir(folder.path()).mkdir("z (1).deb"));
  ASSERT_TRUE(QFile::link(folder.filePath("gone"), folder.filePath("z (2).deb")));
  const UpdateResult<QString> free = files::freeName(folder.path(), QStringLiteral("z.deb"));
  ASSERT_TRUE(free.ok());
  EXPECT_EQ(free.value(), folder.filePath("z (3).deb"));
}

TEST(DownloadFiles, TheFinishedFileNeverReplacesAnything) {
  QTemporaryDir folder;
  write(folder.filePath("z.deb"), "the user's own file");
  write(folder.filePath("z.deb.part"), "new installer");
  const UpdateResult<QString> saved =
      files::moveToFreeName(folder.filePath("z.deb.part"), folder.path(), QStringLiteral("z.deb"));
  ASSERT_TRUE(saved.ok()) << saved.failure().message().toStdString();
  EXPECT_EQ(saved.value(), folder.filePath("z (1).deb"));
  QFile own(folder.filePath("z.deb"));
  ASSERT_TRUE(own.open(QIODevice::ReadOnly));
  EXPECT_EQ(own.readAll(), QByteArray("the user's own file"));
  EXPECT_FALSE(QFile::exists(folder.filePath("z.deb.part")));
}

TEST(DownloadFiles, ThePartialFileIsCreatedFreshWithoutFollowingALink) {
  QTemporaryDir folder;
  const QString target = folder.filePath("elsewhere");
  write(target, "keep me");
  const QString partial = folder.filePath("z.deb.part");
  ASSERT_TRUE(QFile::link(target, partial));
  QString error;
  std::unique_ptr<QFile> file = files::createPartialFile(partial, &error);
  ASSERT_TRUE(file) << error.toStdString();
  file->write("installer");
  file->close();
  EXPECT_FALSE(QFileInfo(partial).isSymLink());
  QFile untouched(target);
  ASSERT_TRUE(untouched.open(QIODevice::ReadOnly));
  EXPECT_EQ(untouched.readAll(), QByteArray("keep me"));
}

TEST(DownloadFiles, TheFolderProbeLeavesNothingBehind) {
  QTemporaryDir folder;
  EXPECT_TRUE(files::folderIsWritable(folder.path()));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
  EXPECT_FALSE(files::folderIsWritable(folder.filePath("missing")));
  ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
  QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
  if (!QFileInfo(folder.filePath("locked")).isWritable()) {  // root writes anywhere
    EXPECT_FALSE(files::folderIsWritable(folder.filePath("locked")));
  }
  QFile::setPermissions(folder.filePath("locked"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(DownloadFiles, ChecksumsAndEarlierCopies) {
  QTemporaryDir folder;
  const QByteArray bytes("installer bytes");
  const QString digest = sha256(bytes);
  write(folder.filePath("z.deb"), "something else");
  write(folder.filePath("z (1).deb"), bytes);
  EXPECT_TRUE(files::verifyChecksum(folder.filePath("z (1).deb"), digest));
  EXPECT_TRUE(files::verifyChecksum(folder.filePath("z (1).deb"),
                                    QStringLiteral("SHA256:") + digest.toUpper()));
  EXPECT_FALSE(files::verifyChecksum(folder.filePath("z (1).deb"), digest + QLatin1Char(' ')));
  EXPECT_FALSE(files::verifyChecksum(folder.filePath("absent.deb"), digest));
  EXPECT_EQ(files::existingCopy(folder.path(), QStringLiteral("z.deb"), digest),
            folder.filePath("z (1).deb"));
  EXPECT_FALSE(files::existingCopy(folder.path(), QStringLiteral("z.deb"), QString()));
}

}  // namespace
}  // namespace zt::kit
