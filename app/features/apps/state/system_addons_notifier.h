#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

#include "features/apps/services/system_addon_service.h"
#include "shared/utils/loop_task.h"

namespace zt::app::apps {

// The add-ons of one type, as the list groups them.
struct AddonGroup {
  AddonType type;
  QList<SystemAddon> addons;
};

struct SystemAddonsState {
  QList<SystemAddon> addons;
  bool isLoading = false;
  std::optional<AddonType> filterType;
  QString searchQuery;  // as typed
  bool hideApple = true;
  std::optional<QString> error;

  // Every add-on of a type, before hiding, filter and search.
  int countOf(AddonType type) const;
  QList<SystemAddon> filteredAddons() const;
  QList<AddonGroup> groupedAddons() const;
};

// The system add-ons for the whole run; the hide switch, filter and search survive page
// changes.
class SystemAddonsNotifier : public QObject {
  Q_OBJECT
 public:
  explicit SystemAddonsNotifier(std::shared_ptr<SystemAddonService> service,
                                QObject* parent = nullptr);

  const SystemAddonsState& state() const { return state_; }

  QFuture<void> scan();
  void toggleHideApple();
  void setFilter(std::optional<AddonType> type);
  void setSearch(const QString& text);

 signals:
  void stateChanged();

 private:
  LoopTask<void> run();
  void publish(SystemAddonsState state);

  std::shared_ptr<SystemAddonService> service_;
  SystemAddonsState state_;
};

}  // namespace zt::app::apps
