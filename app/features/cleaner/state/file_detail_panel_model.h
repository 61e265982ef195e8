#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QList>
#include <QSet>
#include <functional>

#include "features/cleaner/models/file_sort.h"
#include "features/cleaner/state/download_filter_notifier.h"
#include "features/cleaner/state/junk_file_rows.h"
#include "features/cleaner/state/scan_results_notifier.h"
#include "features/cleaner/state/selected_category_notifier.h"
#include "shared/utils/keyed_list_model.h"

namespace zt::app::cleaner {

// Roles shared by the file rows of the panel and of a long group's own list.
enum JunkFileRole {
  kPathRole = Qt::UserRole + 1,
  kNameRole,
  kSizeRole,
  kSizeTextRole,
  kModifiedRole,
  kAgeTextRole,
  kRiskRole,
  kGlyphRole,
  kSelectedRole,
  kNestedRole,
  kFirstPanelRole,
};

// A remark on a category, with its size ("" for 0 bytes).
struct JunkNoteLine {
  Q_GADGET
  QML_VALUE_TYPE(junkNoteLine)
  Q_PROPERTY(QString text MEMBER text)
  Q_PROPERTY(QString sizeText MEMBER sizeText)

 public:
  QString text;
  QString sizeText;
  bool operator==(const JunkNoteLine&) const = default;
};

// The files of a group longer than the long-list limit that the user chose to show
// anyway: nested rows, built lazily inside their own scrolling box.
class JunkFileListModel : public zt::app::KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the file detail panel")

 public:
  using KeyedListModel::KeyedListModel;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int rowCount(const QModelIndex& parent = {}) const override {
    return countOf(rows_.size(), parent);
  }
  const QList<JunkFileRow>& rows() const { return rows_; }
  void setRows(QList<JunkFileRow> rows) { replaceRows(rows_, std::move(rows)); }

 private:
  QList<JunkFileRow> rows_;
};

// One entry of the panel's list. `kind` is "file" (flat list, with a checkbox), "group"
// (a group header), "nestedFile" (a file of an expanded group), "longListWarning" (an
// expanded group of more than 1000 files not yet shown) or "longGroupFiles" (such a group
// shown anyway: its files are in `filesModel`).
struct FileDetailRow {
  QString key;
  QString kind;
  JunkFileRow file;
  QString groupLabel;
  int fileCount = 0;
  qint64 totalBytes = 0;
  QString totalText;
  bool expanded = false;
  int checkState = Qt::Unchecked;  // of a group: all, some or none of its files selected
  QString risk;                    // of a group: its first file's in the current order
  QString glyph;
  QString warningText;
  JunkFileListModel* filesModel = nullptr;
};

// The file detail panel of the Junk tab: the active category's files as a flat list or
// as collapsible groups, sorted by the two sort chips, with the downloads filter applied.
// Its view state (sort, expanded groups, long groups shown anyway) is shared by all
// categories and lasts until resetViewState().
class FileDetailPanelModel : public zt::app::KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the Junk tab")
  // "placeholder" (no active category or no result), "empty" (the active category is not
  // in the result: show nothing) or "category".
  Q_PROPERTY(QString view READ view NOTIFY changed)
  // "Select a category to view files".
  Q_PROPERTY(QString placeholderText READ placeholderText NOTIFY changed)
  Q_PROPERTY(QString categoryId READ categoryId NOTIFY changed)
  Q_PROPERTY(QString categoryLabel READ categoryLabel NOTIFY changed)
  // "12 files", with " · 3 hidden by filters" when the downloads filter hides some.
  Q_PROPERTY(QString countsText READ countsText NOTIFY changed)
  // The downloads category: the filter bar shows above the files.
  Q_PROPERTY(bool isDownloads READ isDownloads NOTIFY changed)
  // Groups (true) or the flat list with a checkbox per file (false).
  Q_PROPERTY(bool grouped READ grouped NOTIFY changed)
  // The category has files but the filter hides them all: show the all-filters-off notice.
  Q_PROPERTY(bool allFiltersOff READ allFiltersOff NOTIFY changed)
  Q_PROPERTY(int shownCount READ shownCount NOTIFY changed)
  Q_PROPERTY(int hiddenCount READ hiddenCount NOTIFY changed)
  // "3 hidden by filters".
  Q_PROPERTY(QString hiddenText READ hiddenText NOTIFY changed)
  Q_PROPERTY(QString showAllText READ showAllText NOTIFY changed)
  Q_PROPERTY(QString expandAnywayText READ expandAnywayText NOTIFY changed)
  // The category's notes.
  Q_PROPERTY(QList<zt::app::cleaner::JunkNoteLine> notes READ notes NOTIFY changed)
  // "size" or "age".
  Q_PROPERTY(QString sortMode READ sortMode NOTIFY changed)
  // The second order of the mode (smallest or newest first); picks the order's icon.
  Q_PROPERTY(bool sortReversed READ sortReversed NOTIFY changed)
  // The glyph of the order: largest or oldest first, or the reverse.
  Q_PROPERTY(int sortIcon READ sortIcon NOTIFY changed)
  // "largestFirst", "smallestFirst", "oldestFirst" or "newestFirst".
  Q_PROPERTY(QString sortOrder READ sortOrder NOTIFY changed)
  Q_PROPERTY(QString sortOrderLabel READ sortOrderLabel NOTIFY changed)
  Q_PROPERTY(QString sizeChipLabel READ sizeChipLabel NOTIFY changed)
  Q_PROPERTY(QString ageChipLabel READ ageChipLabel NOTIFY changed)
  Q_PROPERTY(QString sizeChipTooltip READ sizeChipTooltip NOTIFY changed)
  Q_PROPERTY(QString ageChipTooltip READ ageChipTooltip NOTIFY changed)

 public:
  static constexpr int kLongGroupLimit = 1000;
  static constexpr int kFlatListLimit = 8;
  using Clock = std::function<QDateTime()>;

  enum Role {
    KindRole = kFirstPanelRole,
    GroupLabelRole,
    FileCountRole,
    TotalBytesRole,
    TotalTextRole,
    ExpandedRole,
    CheckStateRole,
    WarningTextRole,
    FilesModelRole,
  };

  FileDetailPanelModel(ScanResultsNotifier& results, SelectedCategoryNotifier& selected,
                       DownloadFilterNotifier& filter, CatalogueSource catalogue = {},
                       Clock clock = {}, QObject* parent = nullptr);

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int rowCount(const QModelIndex& parent = {}) const override {
    return countOf(rows_.size(), parent);
  }
  const QList<FileDetailRow>& rows() const { return rows_; }

  QString view() const { return view_; }
  QString placeholderText() const;
  QString categoryId() const;
  QString categoryLabel() const;
  QString countsText() const;
  bool isDownloads() const { return category_ == ScanCategory::downloads; }
  bool grouped() const { return grouped_; }
  bool allFiltersOff() const { return shownCount_ == 0 && hiddenCount_ > 0; }
  int shownCount() const { return shownCount_; }
  int hiddenCount() const { return hiddenCount_; }
  QString hiddenText() const;
  QString showAllText() const;
  QString expandAnywayText() const;
  QList<JunkNoteLine> notes() const { return notes_; }
  QString sortMode() const { return fileSortModeName(sort_.mode); }
  bool sortReversed() const { return sort_.reversed; }
  int sortIcon() const;
  QString sortOrder() const;
  QString sortOrderLabel() const;
  QString sizeChipLabel() const;
  QString ageChipLabel() const;
  QString sizeChipTooltip() const;
  QString ageChipTooltip() const;
  const FileSort& sort() const { return sort_; }

  // A tap on the "size" or "age" chip.
  Q_INVOKABLE void tapSortChip(const QString& mode);
  Q_INVOKABLE void toggleGroupExpanded(const QString& label);
  // Selects every file of the group unless all are selected; then deselects them all.
  Q_INVOKABLE void toggleGroupSelection(const QString& label);
  Q_INVOKABLE void toggleFileSelected(const QString& path);
  // The long-list warning's "Expand anyway".
  Q_INVOKABLE void expandAnyway(const QString& label);
  // "Show all" of the all-filters-off notice.
  Q_INVOKABLE void showAllKinds();
  // Back to size order, largest first, all groups collapsed.
  Q_INVOKABLE void resetViewState();
  Q_INVOKABLE void refresh();

 signals:
  void changed();

 private:
  QList<FileDetailRow> rows_;
  struct Group {
    QString label;
    QList<JunkFile> files;
    qint64 bytes = 0;
  };
  QList<Group> groupsOf(const QList<JunkFile>& shown, const AppLocalizations& l10n) const;
  QList<FileDetailRow> groupRows(const QList<Group>& groups, const AppLocalizations& l10n,
                                 const QDateTime& now);
  JunkFileListModel* longGroupModel(const QString& label);
  void releaseLongGroupsBut(const QSet<QString>& kept);

  ScanResultsNotifier& results_;
  SelectedCategoryNotifier& selected_;
  DownloadFilterNotifier& filter_;
  CatalogueSource catalogue_;
  Clock clock_;

  FileSort sort_;
  QSet<QString> expanded_;
  QSet<QString> shownAnyway_;

  QString view_ = QStringLiteral("placeholder");
  std::optional<ScanCategory> category_;
  bool grouped_ = false;
  int shownCount_ = 0;
  int hiddenCount_ = 0;
  QList<JunkNoteLine> notes_;
  QHash<QString, QStringList> groupPaths_;
  QHash<QString, JunkFileListModel*> longGroups_;
};

}  // namespace zt::app::cleaner
