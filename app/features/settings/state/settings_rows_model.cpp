#include "features/settings/state/settings_rows_model.h"

namespace zt::app::settings {

QVariant SettingsRowsModel::data(const QModelIndex& index, int role) const {
  const SettingsRow* row = rowAt(rows_, index);
  if (!row || role != RowRole) return {};
  return QVariant::fromValue(*row);
}

}  // namespace zt::app::settings
