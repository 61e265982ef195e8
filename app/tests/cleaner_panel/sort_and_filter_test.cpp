#include <gtest/gtest.h>

#include "features/cleaner/models/download_kind.h"
#include "features/cleaner/models/file_sort.h"
#include "l10n/catalogue_fixture.h"

namespace zt::app::cleaner {
namespace {

JunkFile sized(const char* path, qint64 size, qint64 modifiedSecs,
               std::optional<QString> group = std::nullopt) {
  JunkFile file;
  file.path = QString::fromLatin1(path);
  file.size = size;
  file.modified = QDateTime::fromSecsSinceEpoch(modifiedSecs);
  file.group = std::move(group);
  return file;
}

QStringList pathsOf(const QList<JunkFile>& files) {
  QStringList out;
  for (const JunkFile& f : files) out << f.path;
  return out;
}

TEST(FileSort, OrdersByModeAndDirection) {
  const QList<JunkFile> files{sized("mid", 20, 300), sized("big", 30, 200), sized("small", 10, 100),
                              sized("new", 15, 400)};
  const struct {
    FileSortMode mode;
    bool reversed;
    SortOrder order;
    QStringList expected;
  } cases[] = {
      {FileSortMode::size, false, SortOrder::largestFirst, {"big", "mid", "new", "small"}},
      {FileSortMode::size, true, SortOrder::smallestFirst, {"small", "new", "mid", "big"}},
      {FileSortMode::age, false, SortOrder::oldestFirst, {"small", "big", "mid", "new"}},
      {FileSortMode::age, true, SortOrder::newestFirst, {"new", "mid", "big", "small"}},
  };
  for (const auto& c : cases) {
    QList<JunkFile> sorted = files;
    sortFiles(sorted, c.mode, c.reversed);
    EXPECT_EQ(pathsOf(sorted), c.expected) << fileSortModeName(c.mode).toStdString() << c.reversed;
    EXPECT_EQ(sortOrderOf(c.mode, c.reversed), c.order);
  }
}

TEST(FileSort, ChipTapsFlipTheActiveModeAndStartTheOtherFresh) {
  FileSort sort;
  EXPECT_EQ(sort.order(), SortOrder::largestFirst);
  sort = sort.tapped(FileSortMode::size);
  EXPECT_EQ(sort.order(), SortOrder::smallestFirst);
  sort = sort.tapped(FileSortMode::size);
  EXPECT_EQ(sort.order(), SortOrder::largestFirst);
  sort = sort.tapped(FileSortMode::size).tapped(FileSortMode::age);
  EXPECT_EQ(sort.order(), SortOrder::oldestFirst);
  sort = sort.tapped(FileSortMode::age);
  EXPECT_EQ(sort.order(), SortOrder::newestFirst);
}

TEST(FileSort, TextsOfTheChips) {
  const auto en = app::testing::catalogue("en");
  const struct {
    SortOrder order;
    const char* label;
  } labels[] = {{SortOrder::largestFirst, "Largest first"},
                {SortOrder::smallestFirst, "Smallest first"},
                {SortOrder::oldestFirst, "Oldest first"},
                {SortOrder::newestFirst, "Newest first"}};
  for (const auto& c : labels)
    EXPECT_EQ(sortOrderLabel(c.order, *en), QString::fromLatin1(c.label));

  const FileSort bySizeReversed{FileSortMode::size, true};
  EXPECT_EQ(sortChipTooltip(FileSortMode::size, bySizeReversed, *en),
            QStringLiteral("Smallest first"));
  EXPECT_EQ(sortChipTooltip(FileSortMode::age, bySizeReversed, *en),
            QStringLiteral("Age · Oldest first"));
  const FileSort byAge{FileSortMode::age, false};
  EXPECT_EQ(sortChipTooltip(FileSortMode::size, byAge, *en),
            QStringLiteral("Size · Largest first"));
}

TEST(DownloadKind, FromId) {
  const struct {
    std::optional<QString> id;
    std::optional<DownloadKind> kind;
  } cases[] = {
      {QStringLiteral("installer"), DownloadKind::installer},
      {QStringLiteral("archive"), DownloadKind::archive},
      {QStringLiteral("incomplete"), DownloadKind::incomplete},
      {QStringLiteral("duplicate"), DownloadKind::duplicate},
      {QStringLiteral("otherFile"), DownloadKind::otherFile},
      {QStringLiteral("folder"), DownloadKind::folder},
      {QStringLiteral("Installer"), std::nullopt},
      {QStringLiteral("otherfile"), std::nullopt},
      {QString(), std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(downloadKindFromId(c.id), c.kind) << c.id.value_or("<none>").toStdString();
  for (const DownloadKind kind : kDownloadKinds)
    EXPECT_EQ(downloadKindFromId(downloadKindId(kind)), kind);
}

TEST(DownloadKind, LabelsAndDescriptions) {
  const auto en = app::testing::catalogue("en");
  EXPECT_EQ(downloadKindLabel(DownloadKind::otherFile, *en), QStringLiteral("Other files"));
  EXPECT_EQ(downloadKindDescription(DownloadKind::incomplete, *en, QStringLiteral("linux")),
            QStringLiteral("Leftovers from interrupted downloads: .part, .crdownload, .tmp"));
  EXPECT_EQ(downloadKindDescription(DownloadKind::installer, *en, QStringLiteral("linux")),
            QStringLiteral("Setup packages and disk images: .deb, .rpm, .AppImage, .flatpak, "
                           ".flatpakref, .snap, .iso"));
  EXPECT_EQ(downloadKindDescription(DownloadKind::installer, *en, QStringLiteral("macos")),
            QStringLiteral("Disk images and setup packages: .dmg, .pkg, .iso, .msi, .exe, .app"));
}

TEST(DownloadKind, FilterHidesOnlySwitchedOffKnownKinds) {
  const QList<JunkFile> files{sized("setup.dmg", 1, 0, QStringLiteral("installer")),
                              sized("a.zip", 1, 0, QStringLiteral("archive")),
                              sized("untagged", 1, 0),
                              sized("strange", 1, 0, QStringLiteral("mystery")),
                              sized("b.zip", 1, 0, QStringLiteral("archive"))};
  const struct {
    DownloadKindSet enabled;
    QStringList shown;
  } cases[] = {
      {allDownloadKinds(), {"setup.dmg", "a.zip", "untagged", "strange", "b.zip"}},
      {{DownloadKind::installer}, {"setup.dmg", "untagged", "strange"}},
      {{DownloadKind::archive}, {"a.zip", "untagged", "strange", "b.zip"}},
      {{}, {"untagged", "strange"}},
  };
  for (const auto& c : cases) EXPECT_EQ(pathsOf(applyDownloadFilter(files, c.enabled)), c.shown);
}

}  // namespace
}  // namespace zt::app::cleaner
