#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

#include "features/apps/services/apps_core.h"
#include "shared/utils/loop_task.h"

namespace zt::app::apps {

// What starts by itself, and which items are being switched.
struct StartupState {
  QList<StartupItemData> items;  // the core's order, with local updates of `enabled`
  bool isLoading = false;
  std::optional<QString> errorMessage;
  QStringList togglingIds;

  int enabledCount() const;
  // The items of one kind (0 to 3), in the core's order.
  QList<StartupItemData> itemsOfKind(int kind) const;
};

// The startup items for the whole run; several items may be switched at once, one request
// per item id.
class StartupNotifier : public QObject {
  Q_OBJECT
 public:
  explicit StartupNotifier(std::shared_ptr<AppsCore> core, QObject* parent = nullptr);

  const StartupState& state() const { return state_; }

  QFuture<void> loadItems();
  // True when the item was switched; false when refused (read-only, already switching),
  // declined by the core or failed.
  QFuture<bool> toggleItem(const StartupItemData& item);

 signals:
  void stateChanged();

 private:
  LoopTask<void> load();
  LoopTask<bool> toggle(StartupItemData item);
  void publish(StartupState state);

  std::shared_ptr<AppsCore> core_;
  StartupState state_;
};

}  // namespace zt::app::apps
