#include "features/cleaner/state/project_rows_model.h"

namespace zt::app::cleaner {

QVariant ProjectRowsModel::data(const QModelIndex& index, int role) const {
  const ProjectRowView* row = rowAt(rows_, index);
  if (!row || role != RowRole) return {};
  return QVariant::fromValue(*row);
}

}  // namespace zt::app::cleaner
