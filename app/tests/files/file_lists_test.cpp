// The large-file list (order, class filter, shortened paths) and the host's disk maps.

#include <gtest/gtest.h>

#include "core/native/platform_error.h"
#include "features/files/models/disk_volumes.h"
#include "features/files/models/large_file_list.h"
#include "l10n/app_localizations.h"

namespace zt::app::files {
namespace {

LargeFileData largeFile(const QString& name, quint64 size, quint8 fileClass, quint64 modified) {
  return LargeFileData(name, "/d/" + name, size, fileClass, modified, 0, false, 1, {});
}

QStringList namesOf(const QList<LargeFileData>& files) {
  QStringList names;
  for (const LargeFileData& file : files) names.append(file.name());
  return names;
}

TEST(LargeFileList, OrdersByTheChosenColumnAndKeepsTheChosenClass) {
  const QList<LargeFileData> files{largeFile("b.mov", 30, 2, 5), largeFile("A.zip", 10, 5, 9),
                                   largeFile("c.mov", 20, 2, 1)};
  EXPECT_EQ(namesOf(sortedLargeFiles(files, LargeFileSort::size, false, {})),
            (QStringList{"b.mov", "c.mov", "A.zip"}));
  EXPECT_EQ(namesOf(sortedLargeFiles(files, LargeFileSort::name, true, {})),
            (QStringList{"A.zip", "b.mov", "c.mov"}));
  EXPECT_EQ(namesOf(sortedLargeFiles(files, LargeFileSort::modified, false, {})),
            (QStringList{"A.zip", "b.mov", "c.mov"}));
  EXPECT_EQ(namesOf(sortedLargeFiles(files, LargeFileSort::size, true, 2)),
            (QStringList{"c.mov", "b.mov"}));
  EXPECT_TRUE(sortedLargeFiles(files, LargeFileSort::size, true, 7).isEmpty());
  EXPECT_EQ(fileClassesOf(files), (QList<int>{2, 5}));
}

// After one name goes to the Trash, a file with other names met stays listed under the next
// of them with its size and its count of names (the name in the Trash is still one).
TEST(LargeFileList, AMovedNameLeavesTheFileUnderItsNextName) {
  const LargeFileData film("film.mkv", "/d/a/film.mkv", 100, 2, 7, 0, false, 4,
                           {"/d/b/copy.mkv", "/d/c/film.mkv"});
  const LargeFileData alone = largeFile("alone.iso", 50, 5, 1);
  struct Case {
    QString moved;
    QStringList paths;      // of the files left
    QStringList filmNames;  // the film's other names met, when it is left
  } cases[] = {
      {"/d/a/film.mkv", {"/d/b/copy.mkv", "/d/alone.iso"}, {"/d/c/film.mkv"}},
      {"/d/alone.iso", {"/d/a/film.mkv"}, {"/d/b/copy.mkv", "/d/c/film.mkv"}},
      {"/d/b/copy.mkv", {"/d/a/film.mkv", "/d/alone.iso"}, {"/d/c/film.mkv"}},
      {"/d/elsewhere", {"/d/a/film.mkv", "/d/alone.iso"}, {"/d/b/copy.mkv", "/d/c/film.mkv"}},
  };
  for (const Case& c : cases) {
    const QList<LargeFileData> left = afterNameMoved({film, alone}, c.moved);
    QStringList paths;
    for (const LargeFileData& file : left) paths.append(file.path());
    EXPECT_EQ(paths, c.paths) << c.moved.toStdString();
    for (const LargeFileData& file : left) {
      if (file.size() != 100) continue;
      EXPECT_EQ(file.otherNames(), c.filmNames) << c.moved.toStdString();
      EXPECT_EQ(file.name(), file.path().section('/', -1));
      EXPECT_EQ(file.nameCount(), 4u);
    }
  }
  // Under its last name met, it goes when that one goes.
  QList<LargeFileData> files{film};
  for (const char* name : {"/d/a/film.mkv", "/d/b/copy.mkv", "/d/c/film.mkv"}) {
    ASSERT_EQ(files.size(), 1);
    files = afterNameMoved(files, name);
  }
  EXPECT_TRUE(files.isEmpty());
}

TEST(LargeFileList, LongPathsKeepTheirTail) {
  const QString sixty = "/" + QString(59, 'a');
  const QString tail = "/" + QString(20, 'b') + "/" + QString(20, 'c') + "/file.bin";
  struct Case {
    QString path;
    QString shown;
  } cases[] = {
      {sixty, sixty},
      {"/x" + QString(30, 'y') + tail, ".../" + tail.mid(1)},
      {"/d/" + QString(70, 'n'), ".../" + QString(70, 'n')},
      {QString(61, 'z'), QString(61, 'z')},
  };
  for (const Case& c : cases) EXPECT_EQ(truncatePath(c.path), c.shown) << c.path.toStdString();
}

TEST(DiskVolumes, MapsAreReadWithTheirDefaults) {
  const Volume plain = Volume::fromMap({{"deviceNode", "/dev/sdb1"}, {"mountPoint", ""}});
  EXPECT_FALSE(plain.mountPoint);
  EXPECT_FALSE(plain.isBootVolume);
  EXPECT_FALSE(plain.name);
  EXPECT_EQ(plain.format, VolumeFormat::other);
  const Volume root = Volume::fromMap({{"mountPoint", "/"}, {"role", "System"}});
  EXPECT_TRUE(root.isBootVolume);
  EXPECT_TRUE(root.isSystemVolume);
  EXPECT_FALSE(root.isSystemRole());
  const Volume efi = Volume::fromMap({{"role", "EFI"}});
  EXPECT_TRUE(efi.isSystemRole());
  EXPECT_FALSE(efi.isSystemVolume);
  const PhysicalDisk disk = PhysicalDisk::fromMap(
      {{"type", "External"}, {"size", qint64(64)}, {"volumes", QVariantList{QVariantMap{}}}});
  EXPECT_FALSE(disk.isInternal);
  EXPECT_EQ(disk.volumes.size(), 1);
  EXPECT_TRUE(PhysicalDisk::fromMap({}).isInternal);
}

TEST(DiskVolumes, FormatsAreReadInTheirOrder) {
  struct Case {
    const char* text;
    bool encrypted;
    VolumeFormat format;
  } cases[] = {
      {"APFS", false, VolumeFormat::apfs},    {"apfs", true, VolumeFormat::apfsEncrypted},
      {"hfs+", false, VolumeFormat::hfsPlus}, {"ExFAT", false, VolumeFormat::exFAT},
      {"vfat", false, VolumeFormat::fat32},   {"ntfs", false, VolumeFormat::ntfs},
      {"ext4", false, VolumeFormat::other},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(volumeFormatOf(QString::fromLatin1(c.text), c.encrypted), c.format) << c.text;
  }
}

TEST(DiskVolumes, AValueOfTheWrongTypeFailsTheMap) {
  EXPECT_THROW(Volume::fromMap({{"isMounted", "yes"}}), native::ChannelTypeError);
  EXPECT_THROW(PhysicalDisk::fromMap({{"size", "64"}}), native::ChannelTypeError);
  EXPECT_THROW(PhysicalDisk::fromMap({{"volumes", QVariantList{1}}}), native::ChannelTypeError);
}

TEST(DiskVolumes, TextsOfDisksAndVolumes) {
  const std::unique_ptr<AppLocalizations> catalogue = lookupAppLocalizations(QStringLiteral("en"));
  const AppLocalizations& en = *catalogue;
  PhysicalDisk disk;
  disk.size = 2048;
  EXPECT_EQ(diskSizeLine(en, disk), "2.0 KB");
  disk.protocol = " Unknown ";
  EXPECT_EQ(diskSizeLine(en, disk), "2.0 KB · Unknown");
  disk.protocol = "USB";
  EXPECT_EQ(diskSizeLine(en, disk), "2.0 KB · USB");
  EXPECT_EQ(volumeFormatName(en, VolumeFormat::apfsEncrypted), "APFS (Encrypted)");
  EXPECT_EQ(volumeRoleText(en, " data "), "Data");
  EXPECT_EQ(volumeRoleText(en, "Backup"), "Backup");
  EXPECT_FALSE(volumeRoleHint(en, QStringLiteral("Backup")));
  EXPECT_TRUE(volumeRoleHint(en, QStringLiteral("Preboot")));
  EXPECT_EQ(wipeLevelNumber(WipeLevel::zeroFill), 0);
  EXPECT_EQ(wipeLevelNumber(WipeLevel::gutmann), 3);
}

}  // namespace
}  // namespace zt::app::files
