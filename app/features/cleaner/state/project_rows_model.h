#pragma once

#include <QtQml/qqmlregistration.h>

#include "features/cleaner/presenters/project_views.h"
#include "shared/utils/keyed_list_model.h"

namespace zt::app::cleaner {

// The idle projects as the Projects tab lists them: ticking one changes its row in place, so
// the list keeps its place under the pointer.
class ProjectRowsModel : public zt::app::KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the Projects tab")

 public:
  enum Role { RowRole = Qt::UserRole + 1 };

  using KeyedListModel::KeyedListModel;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override { return {{RowRole, "row"}}; }
  int rowCount(const QModelIndex& parent = {}) const override {
    return countOf(rows_.size(), parent);
  }
  void setRows(QList<ProjectRowView> rows) { replaceRows(rows_, std::move(rows)); }

 private:
  QList<ProjectRowView> rows_;
};

}  // namespace zt::app::cleaner
