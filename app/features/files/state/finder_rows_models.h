#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>

#include "features/files/state/duplicates_notifier.h"
#include "features/files/state/large_files_notifier.h"
#include "features/files/state/shredder_state.h"
#include "shared/utils/keyed_list_model.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::files {

// One line of the duplicates list: a group's header, one of its files, or its footer with
// the group's buttons. Texts that every file row would need are made when a row is shown.
struct DuplicateListRow {
  enum Kind { header, file, footer };
  QString key;
  Kind kind = file;
  int group = 0;  // the group's place in the result
  // Header: title, size, copies. File: the path, its modification time and, for the keeper,
  // its accessible name. Footer: the delete label.
  QString path, title, size, copies, keeperName, deleteLabel;
  qint64 modified = 0;
  bool keeper = false, selected = false;
  int selectedCount = 0;  // the group's ticked files, on its footer
};

// The duplicate groups of the last search as one flat list, so that only the lines on
// screen are built whatever the size of a group. A change of the selection alone updates
// the lines whose tick or count changed.
class DuplicateRowsModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the files page")

 public:
  enum Role {
    KindRole = Qt::UserRole + 1,
    GroupRole,
    TitleRole,
    SizeRole,
    CopiesRole,
    PathRole,
    ShownPathRole,
    DateRole,
    KeeperRole,
    SelectedRole,
    AccessibleNameRole,
    SelectedCountRole,
    DeleteLabelRole
  };
  using KeyedListModel::KeyedListModel;

  // `textsChanged` after a change of language: every line is worded again.
  void update(const DuplicatesState& state, const AppLocalizations& l, bool textsChanged = false);
  int rowCount(const QModelIndex& parent = {}) const override {
    return countOf(rows_.size(), parent);
  }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  void rebuild(const DuplicatesState& state, const AppLocalizations& l);
  void followSelection(const PathSelection& selection, const AppLocalizations& l);

  QList<DuplicateListRow> rows_;
  std::optional<DuplicateScanResultData> result_;
};

struct LargeFileRow {
  QString key;  // the path
  int icon = 0;
  QString name, shortPath, size, date;
  bool stale = false, busy = false;
  // For a file with other names: how many (as said and as tagged), and what they are.
  QString otherNames, otherNamesTag, otherNamesHint;
  QString accessibleName;
};

// The visible large files, one row a file.
class LargeFileRowsModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the files page")

 public:
  enum Role {
    PathRole = Qt::UserRole + 1,
    IconRole,
    NameRole,
    ShortPathRole,
    SizeRole,
    DateRole,
    StaleRole,
    BusyRole,
    OtherNamesTagRole,
    OtherNamesHintRole,
    AccessibleNameRole
  };
  using KeyedListModel::KeyedListModel;

  void update(const LargeFilesState& state, const AppLocalizations& l, const QString& platform);
  int rowCount(const QModelIndex& parent = {}) const override {
    return countOf(rows_.size(), parent);
  }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  QList<LargeFileRow> rows_;
};

struct ShredderListRow {
  QString key;  // the path
  QString name, size;
};

// The shredder's chosen files, one row a file.
class ShredderRowsModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the files page")

 public:
  enum Role { PathRole = Qt::UserRole + 1, NameRole, ShownPathRole, SizeRole };
  using KeyedListModel::KeyedListModel;

  void update(const ShredderState& state);
  int rowCount(const QModelIndex& parent = {}) const override {
    return countOf(rows_.size(), parent);
  }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  QList<ShredderListRow> rows_;
};

// The glyph of a file class; a plain file for any other value.
int fileClassGlyph(int fileClass);

}  // namespace zt::app::files
