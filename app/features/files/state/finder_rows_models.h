#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>

#include "features/files/state/duplicates_notifier.h"
#include "features/files/state/large_files_notifier.h"
#include "shared/utils/keyed_list_model.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::files {

// One file of a duplicate group as its row shows it.
struct DuplicateFileRow {
  Q_GADGET
  QML_VALUE_TYPE(duplicateFileRow)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(QString date MEMBER date)
  Q_PROPERTY(bool keeper MEMBER keeper)
  Q_PROPERTY(bool selected MEMBER selected)
  Q_PROPERTY(QString accessibleName MEMBER accessibleName)

 public:
  QString path, date;
  bool keeper = false, selected = false;
  QString accessibleName;
  bool operator==(const DuplicateFileRow&) const = default;
};

struct DuplicateGroupRow {
  QString key;  // the group's digest
  QString title, size, copies;
  QList<DuplicateFileRow> files;
  int selectedCount = 0;
  QString deleteLabel;
};

// The duplicate groups of the last search, one row a group, built as they scroll into view.
class DuplicateGroupsModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the files page")

 public:
  enum Role {
    TitleRole = Qt::UserRole + 1,
    SizeRole,
    CopiesRole,
    FilesRole,
    SelectedCountRole,
    DeleteLabelRole,
    IndexRole
  };
  using KeyedListModel::KeyedListModel;

  void update(const DuplicatesState& state, const AppLocalizations& l);
  int rowCount(const QModelIndex& parent = {}) const override {
    return countOf(rows_.size(), parent);
  }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  QList<DuplicateGroupRow> rows_;
};

struct LargeFileRow {
  QString key;  // the path
  int icon = 0;
  QString name, shortPath, size, date;
  bool stale = false, busy = false;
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

// The glyph of a file class; a plain file for any other value.
int fileClassGlyph(int fileClass);

}  // namespace zt::app::files
