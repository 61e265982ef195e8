#include "app_update/update_action_model.h"

namespace zt::kit {

void UpdateActionModel::setActions(const QList<UpdateAction>& actions) {
  if (actions == actions_) return;
  const bool sameKeys =
      std::equal(actions.begin(), actions.end(), actions_.begin(), actions_.end(),
                 [](const UpdateAction& a, const UpdateAction& b) { return a.key == b.key; });
  if (!sameKeys) {
    beginResetModel();
    actions_ = actions;
    endResetModel();
    return;
  }
  actions_ = actions;
  emit dataChanged(index(0), index(static_cast<int>(actions_.size()) - 1));
}

int UpdateActionModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(actions_.size());
}

QVariant UpdateActionModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= actions_.size()) return {};
  const UpdateAction& action = actions_[index.row()];
  switch (role) {
    case KeyRole:
      return action.key;
    case TextRole:
      return action.text;
    case FilledRole:
      return action.filled;
    default:
      return {};
  }
}

QHash<int, QByteArray> UpdateActionModel::roleNames() const {
  return {{KeyRole, "key"}, {TextRole, "caption"}, {FilledRole, "filled"}};
}

}  // namespace zt::kit
