#pragma once

#include <QtQml/qqmlregistration.h>

#include "features/settings/presenters/settings_row.h"
#include "shared/utils/keyed_list_model.h"

namespace zt::app::settings {

// The rows of the panel shown, for the panel's list. A change of values keeps the rows (a
// switch, the slider being dragged, the field being typed in stay as they are); another
// section replaces them.
class SettingsRowsModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the settings scope")

 public:
  enum Role { RowRole = Qt::UserRole + 1 };

  using KeyedListModel::KeyedListModel;

  int rowCount(const QModelIndex& parent = {}) const override {
    return countOf(rows_.size(), parent);
  }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override { return {{RowRole, "row"}}; }

  const QList<SettingsRow>& rows() const { return rows_; }
  void setRows(QList<SettingsRow> rows) { replaceRows(rows_, std::move(rows)); }

 private:
  QList<SettingsRow> rows_;
};

}  // namespace zt::app::settings
