#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QList>
#include <algorithm>

namespace zt::app {

// The base of the pages' list models, whose rows each carry a `key`. Replacing the
// rows keeps a view's scroll position when the same keys come back in the same order
// (only values changed), and resets the view otherwise.
class KeyedListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using QAbstractListModel::QAbstractListModel;

 protected:
  template <typename Row>
  void replaceRows(QList<Row>& rows, QList<Row> next) {
    const bool sameKeys = std::equal(rows.begin(), rows.end(), next.begin(), next.end(),
                                     [](const Row& a, const Row& b) { return a.key == b.key; });
    if (!sameKeys) {
      beginResetModel();
      rows = std::move(next);
      endResetModel();
      return;
    }
    rows = std::move(next);
    if (!rows.isEmpty()) emit dataChanged(index(0), index(static_cast<int>(rows.size()) - 1));
  }

  template <typename Row>
  static const Row* rowAt(const QList<Row>& rows, const QModelIndex& index) {
    if (!index.isValid() || index.row() < 0 || index.row() >= rows.size()) return nullptr;
    return &rows[index.row()];
  }

  static int countOf(qsizetype rows, const QModelIndex& parent) {
    return parent.isValid() ? 0 : static_cast<int>(rows);
  }
};

}  // namespace zt::app
