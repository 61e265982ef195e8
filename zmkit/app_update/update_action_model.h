#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>

#include "app_update/update_views.h"

namespace zt::kit {

// The buttons of one update screen, left to right.
class UpdateActionModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the update scope")

 public:
  enum Role { KeyRole = Qt::UserRole + 1, TextRole, FilledRole };

  using QAbstractListModel::QAbstractListModel;

  void setActions(const QList<UpdateAction>& actions);
  const QList<UpdateAction>& actions() const { return actions_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  QList<UpdateAction> actions_;
};

}  // namespace zt::kit
