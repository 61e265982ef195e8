#pragma once

#include <QFuture>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "bridge/records.h"
#include "core/native/native_channels.h"

namespace zt::app::cleaner {

// The native host's maintenance actions: runs one by its wire id and answers the reply map.
class MaintenanceChannel {
 public:
  virtual ~MaintenanceChannel() = default;
  virtual QFuture<QVariantMap> runAction(const QString& wireId) = 0;
  // The reply map of every action that cannot run here, by wire id; asked before any
  // confirmation, so such an action answers at once.
  virtual QFuture<QVariantMap> checkActions() = 0;
};

class NativeMaintenanceChannel final : public MaintenanceChannel {
 public:
  QFuture<QVariantMap> runAction(const QString& wireId) override {
    return channel_.runAction(wireId);
  }
  QFuture<QVariantMap> checkActions() override { return channel_.checkActions(); }

 private:
  native::PrivilegedActionChannel channel_;
};

// The reply map of an emptied Trash, with what it freed (bytes): "trashEmptied" when every
// trash folder was emptied ("trashAlreadyEmpty" when nothing was in them), else
// "trashNotEmptied" naming the folders that stayed (arg) and the first one's reason code
// (detail); the English message is the log's.
QVariantMap emptyTrashReply(const EmptyTrashData& emptied);

// The maintenance actions with the Trash emptied by the core, which knows every trash folder
// its moves fill and opens them without following a link; the host runs every other action.
class CoreTrashMaintenanceChannel final : public MaintenanceChannel {
 public:
  using EmptyTrash = std::function<QFuture<EmptyTrashData>()>;
  CoreTrashMaintenanceChannel(std::unique_ptr<MaintenanceChannel> host, EmptyTrash emptyTrash)
      : host_(std::move(host)), emptyTrash_(std::move(emptyTrash)) {}

  QFuture<QVariantMap> runAction(const QString& wireId) override;
  QFuture<QVariantMap> checkActions() override;

 private:
  std::unique_ptr<MaintenanceChannel> host_;
  EmptyTrash emptyTrash_;
};

}  // namespace zt::app::cleaner
