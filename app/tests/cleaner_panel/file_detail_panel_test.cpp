#include "features/cleaner/state/file_detail_panel_model.h"
#include "panel_fixture.h"

namespace zt::app::cleaner {
namespace {

using namespace testing;
using C = ScanCategory;
using Panel = FileDetailPanelModel;

struct FileDetailPanelTest : CleanerPage {
  Panel panel{results, active, filter, englishSource(),
              [] { return QDateTime::fromSecsSinceEpoch(1'700'000'000 + 3 * 86400); }};

  QVariant at(int row, int role) const { return panel.data(panel.index(row), role); }

  QStringList kinds() const {
    QStringList out;
    for (int row = 0; row < panel.rowCount(); ++row) out << at(row, Panel::KindRole).toString();
    return out;
  }

  QStringList column(int role) const {
    QStringList out;
    for (int row = 0; row < panel.rowCount(); ++row) out << at(row, role).toString();
    return out;
  }

  int rowOfGroup(const QString& label) const {
    for (int row = 0; row < panel.rowCount(); ++row) {
      if (at(row, Panel::KindRole) == QStringLiteral("group") &&
          at(row, Panel::GroupLabelRole) == label)
        return row;
    }
    return -1;
  }

  // `count` files in each of the described groups, sizes counting down.
  static QList<JunkFile> spread(const QList<std::pair<QString, int>>& groups) {
    QList<JunkFile> files;
    for (const auto& [description, count] : groups) {
      for (int i = 0; i < count; ++i) {
        files << junk(QStringLiteral("/x/%1/%2").arg(description).arg(i), 100 - i, std::nullopt,
                      DeletionRisk::safe, description);
      }
    }
    return files;
  }
};

TEST_F(FileDetailPanelTest, PlaceholderWithoutActiveCategoryNothingForAMissingOne) {
  EXPECT_EQ(panel.view(), QStringLiteral("placeholder"));
  EXPECT_EQ(panel.placeholderText(), QStringLiteral("Select a category to view files"));
  active.select(C::logs);
  EXPECT_EQ(panel.view(), QStringLiteral("placeholder"));  // no result yet
  hold({category(C::userCache, {junk(QStringLiteral("/a"), 1)})});
  EXPECT_EQ(panel.view(), QStringLiteral("empty"));
  EXPECT_EQ(panel.rowCount(), 0);
  active.select(C::userCache);
  EXPECT_EQ(panel.view(), QStringLiteral("category"));
  EXPECT_EQ(panel.categoryLabel(), ScanCategoryLabel::label(C::userCache, english()));
  EXPECT_EQ(panel.countsText(), QStringLiteral("1 item"));
}

TEST_F(FileDetailPanelTest, FlatOrGroupedByGroupsAndShownFiles) {
  const struct {
    QList<std::pair<QString, int>> groups;
    bool grouped;
  } cases[] = {
      {{{"A", 3}, {"B", 3}, {"C", 2}}, false},  // 8 files
      {{{"A", 5}, {"B", 4}}, true},             // 9 files in 2 groups
      {{{"A", 20}}, false},                     // one group
  };
  active.select(C::userCache);
  for (const auto& c : cases) {
    hold({category(C::userCache, spread(c.groups))});
    EXPECT_EQ(panel.grouped(), c.grouped);
    EXPECT_EQ(kinds().contains(QStringLiteral("group")), c.grouped);
  }
}

TEST_F(FileDetailPanelTest, GroupsComeLargestFirstAndExpandIntoNestedRows) {
  active.select(C::userCache);
  QList<JunkFile> files = spread({{"Small", 4}, {"Large", 6}});
  hold({category(C::userCache, files)});
  EXPECT_EQ(kinds(), (QStringList{"group", "group"}));
  EXPECT_EQ(at(0, Panel::GroupLabelRole).toString(), QStringLiteral("Large"));
  EXPECT_EQ(at(0, Panel::FileCountRole).toInt(), 6);
  EXPECT_EQ(at(0, Panel::TotalTextRole).toString(), QStringLiteral("585 B"));

  panel.toggleGroupExpanded(QStringLiteral("Small"));
  EXPECT_EQ(kinds(), (QStringList{"group", "group", "nestedFile", "nestedFile", "nestedFile",
                                  "nestedFile"}));
  EXPECT_EQ(at(2, kNameRole).toString(), QStringLiteral("0"));  // the file name, largest first
  EXPECT_TRUE(at(2, kNestedRole).toBool());
  panel.tapSortChip(QStringLiteral("size"));
  EXPECT_EQ(at(2, kNameRole).toString(), QStringLiteral("3"));
  panel.toggleGroupExpanded(QStringLiteral("Small"));
  EXPECT_EQ(panel.rowCount(), 2);
}

TEST_F(FileDetailPanelTest, GroupCheckboxSelectsAllUnlessAllAreSelected) {
  active.select(C::userCache);
  hold({category(C::userCache, spread({{"A", 5}, {"B", 4}}))});
  const QString a = QStringLiteral("A");
  results.setFilesSelected({QStringLiteral("/x/A/0")}, false);
  EXPECT_EQ(at(rowOfGroup(a), Panel::CheckStateRole).toInt(), Qt::PartiallyChecked);
  panel.toggleGroupSelection(a);
  EXPECT_EQ(at(rowOfGroup(a), Panel::CheckStateRole).toInt(), Qt::Checked);
  panel.toggleGroupSelection(a);
  EXPECT_EQ(at(rowOfGroup(a), Panel::CheckStateRole).toInt(), Qt::Unchecked);
  EXPECT_FALSE(results.state().isFileSelected(QStringLiteral("/x/A/3")));
  EXPECT_TRUE(results.state().isFileSelected(QStringLiteral("/x/B/0")));
}

TEST_F(FileDetailPanelTest, GroupShowsTheRiskOfItsFirstFileInTheCurrentOrder) {
  active.select(C::userCache);
  QList<JunkFile> files = spread({{"A", 5}, {"B", 4}});
  files[0].risk = DeletionRisk::caution;  // the largest of A
  hold({category(C::userCache, files)});
  const int row = rowOfGroup(QStringLiteral("A"));
  EXPECT_EQ(at(row, kGlyphRole).toString(), QStringLiteral("critical"));
  panel.tapSortChip(QStringLiteral("size"));
  EXPECT_EQ(at(rowOfGroup(QStringLiteral("A")), kGlyphRole).toString(), QStringLiteral("idle"));
}

TEST_F(FileDetailPanelTest, FlatRowsCarryDescriptionSelectionAndToggle) {
  active.select(C::userCache);
  hold({category(C::userCache, {junk(QStringLiteral("/a/one"), 2048, std::nullopt,
                                     DeletionRisk::moderate, QStringLiteral("Old cache"))})});
  ASSERT_EQ(kinds(), QStringList{QStringLiteral("file")});
  EXPECT_EQ(at(0, kNameRole).toString(), QStringLiteral("Old cache"));
  EXPECT_EQ(at(0, kSizeTextRole).toString(), QStringLiteral("2.0 KB"));
  EXPECT_EQ(at(0, kGlyphRole).toString(), QStringLiteral("warning"));
  EXPECT_EQ(at(0, kAgeTextRole).toString(), english().time_daysAgo(3));
  const bool before = at(0, kSelectedRole).toBool();
  panel.toggleFileSelected(QStringLiteral("/a/one"));
  EXPECT_EQ(at(0, kSelectedRole).toBool(), !before);
}

TEST_F(FileDetailPanelTest, DownloadsGroupByKindCountHiddenFilesAndNoticeWhenAllAreHidden) {
  active.select(C::downloads);
  hold({downloads()});
  EXPECT_TRUE(panel.isDownloads());
  EXPECT_EQ(panel.countsText(), QStringLiteral("4 items"));

  filter.setEnabled(DownloadKind::archive, false);
  EXPECT_EQ(panel.countsText(), QStringLiteral("3 items · 1 hidden by filters"));
  EXPECT_FALSE(panel.allFiltersOff());

  filter.setEnabled(DownloadKind::installer, false);
  EXPECT_EQ(column(kPathRole),
            QStringList{QStringLiteral("/d/notes.txt")});  // no kind: always shown

  hold(
      {category(C::downloads, {junk(QStringLiteral("/d/a.dmg"), 1, QStringLiteral("installer"))})});
  EXPECT_TRUE(panel.allFiltersOff());
  EXPECT_EQ(panel.hiddenText(), QStringLiteral("1 hidden by filters"));
  EXPECT_EQ(panel.rowCount(), 0);
  panel.showAllKinds();
  EXPECT_FALSE(panel.allFiltersOff());
}

TEST_F(FileDetailPanelTest, DownloadGroupsUseKindLabels) {
  active.select(C::downloads);
  QList<JunkFile> files;
  for (int i = 0; i < 6; ++i)
    files << junk(QStringLiteral("/d/i%1").arg(i), 10, QStringLiteral("installer"));
  for (int i = 0; i < 3; ++i)
    files << junk(QStringLiteral("/d/z%1").arg(i), 1, QStringLiteral("archive"));
  hold({category(C::downloads, files)});
  EXPECT_EQ(column(Panel::GroupLabelRole), (QStringList{"Installers", "Archives"}));
}

TEST_F(FileDetailPanelTest, LongGroupsWaitForExpandAnyway) {
  active.select(C::userCache);
  hold({category(C::userCache, spread({{"Long", 1001}, {"Limit", 1000}}))});
  panel.toggleGroupExpanded(QStringLiteral("Long"));
  panel.toggleGroupExpanded(QStringLiteral("Limit"));
  EXPECT_EQ(kinds().count(QStringLiteral("longListWarning")), 1);
  EXPECT_EQ(kinds().count(QStringLiteral("nestedFile")), 1000);
  const int warning = static_cast<int>(kinds().indexOf(QStringLiteral("longListWarning")));
  EXPECT_EQ(at(warning, Panel::WarningTextRole).toString(),
            QStringLiteral("1001 items, expanding this list may freeze the app."));

  panel.expandAnyway(QStringLiteral("Long"));
  const int box = static_cast<int>(kinds().indexOf(QStringLiteral("longGroupFiles")));
  ASSERT_GE(box, 0);
  auto* files = qobject_cast<JunkFileListModel*>(at(box, Panel::FilesModelRole).value<QObject*>());
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->rowCount(), 1001);
  EXPECT_EQ(files->data(files->index(0), kNameRole).toString(), QStringLiteral("0"));
}

TEST_F(FileDetailPanelTest, NotesShowSizesAboveZeroOnly) {
  active.select(C::logs);
  hold({category(C::logs, {junk(QStringLiteral("/l"), 1)},
                 {JunkNote{QStringLiteral("Some logs are locked"), std::nullopt, {}, 0},
                  JunkNote{QStringLiteral("Archived"), std::nullopt, {}, 1536}})});
  const QList<JunkNoteLine> notes = panel.notes();
  ASSERT_EQ(notes.size(), 2);
  EXPECT_EQ(notes[0].text, QStringLiteral("Some logs are locked"));
  EXPECT_TRUE(notes[0].sizeText.isEmpty());
  EXPECT_EQ(notes[1].sizeText, QStringLiteral("1.5 KB"));
}

TEST_F(FileDetailPanelTest, ViewStateIsSharedAcrossCategoriesUntilReset) {
  hold({category(C::userCache, spread({{"Same", 5}, {"U", 4}})),
        category(C::logs, spread({{"Same", 5}, {"L", 4}}))});
  active.select(C::userCache);
  panel.tapSortChip(QStringLiteral("age"));
  panel.toggleGroupExpanded(QStringLiteral("Same"));
  active.select(C::logs);
  EXPECT_EQ(panel.sortOrder(), QStringLiteral("oldestFirst"));
  EXPECT_TRUE(kinds().contains(QStringLiteral("nestedFile")));
  EXPECT_EQ(panel.ageChipTooltip(), QStringLiteral("Oldest first"));
  EXPECT_EQ(panel.sizeChipTooltip(), QStringLiteral("Size · Largest first"));

  panel.resetViewState();
  EXPECT_EQ(panel.sortOrder(), QStringLiteral("largestFirst"));
  EXPECT_FALSE(kinds().contains(QStringLiteral("nestedFile")));
}

}  // namespace
}  // namespace zt::app::cleaner
