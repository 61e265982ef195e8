#pragma once

#include <QFuture>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "bridge/records.h"
#include "features/apps/models/system_addon.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

namespace zt::app::apps {

// Finds the machine's background add-ons: on macOS the launchd jobs of the five launch-agent
// and launch-daemon folders and the system extensions, through launchctl, plutil and
// systemextensionsctl; on Linux the core's startup items (autostart entries and systemd user
// services) and the system's services from systemctl. Only reads. Every step that fails
// contributes nothing.
class SystemAddonService {
 public:
  struct Places {
    QString home;        // empty when HOME is unset
    QString uid;         // the gui/ domain's user id; may be empty
    QString systemRoot;  // prefix of the system folders: empty in production
    static Places fromEnvironment();
  };

  // The core's startup items; given on Linux, where they make the autostart and user-unit
  // add-ons.
  using StartupItems = std::function<QFuture<QList<StartupItemData>>()>;

  SystemAddonService(std::shared_ptr<ProgramRunner> runner, Places places,
                     StartupItems linuxStartupItems = {});
  virtual ~SystemAddonService() = default;

  virtual QFuture<QList<SystemAddon>> scanAll();

 private:
  using Running = QHash<QString, std::optional<qint64>>;
  using Overrides = QHash<QString, bool>;

  LoopTask<QList<SystemAddon>> scan();
  LoopTask<Running> runningServices();
  LoopTask<Overrides> disabledOverrides();
  LoopTask<QList<SystemAddon>> scanFolder(QString folder, AddonType type, Running running,
                                          Overrides overrides);
  LoopTask<std::optional<QJsonObject>> readPropertyList(QString path);
  LoopTask<QList<SystemAddon>> systemExtensions();
  LoopTask<QList<SystemAddon>> scanLinux();
  // unit → running, of the user's manager (`--user`) or the system's; empty without one.
  LoopTask<QHash<QString, bool>> activeUnits(QStringList scope);
  LoopTask<QList<SystemAddon>> systemUnits(QHash<QString, bool> active);

  std::shared_ptr<ProgramRunner> runner_;
  Places places_;
  StartupItems linuxStartupItems_;
};

// The add-on of one of the core's Linux startup items: kinds 1 and 2 are the user's and the
// system's autostart entries, 3 the systemd user services. `home` tells the user's own
// services from those the system ships; `active` is the user manager's running state.
SystemAddon addonFromStartupItem(const StartupItemData& item, const QString& home,
                                 const QHash<QString, bool>& active);

// One job from its property list, or none when the file is to be skipped.
std::optional<SystemAddon> addonFromPropertyList(
    const QJsonObject& plist, const QString& path, AddonType type,
    const QHash<QString, std::optional<qint64>>& running, const QHash<QString, bool>& overrides);

}  // namespace zt::app::apps
