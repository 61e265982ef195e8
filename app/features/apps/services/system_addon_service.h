#pragma once

#include <QFuture>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "features/apps/models/system_addon.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

namespace zt::app::apps {

// Finds the machine's background add-ons: the launchd jobs of the five launch-agent and
// launch-daemon folders and the system extensions, through launchctl, plutil and
// systemextensionsctl. Only reads. Every step that fails contributes nothing.
class SystemAddonService {
 public:
  struct Places {
    QString home;        // empty when HOME is unset
    QString uid;         // the gui/ domain's user id; may be empty
    QString systemRoot;  // prefix of the system folders: empty in production
    static Places fromEnvironment();
  };

  SystemAddonService(std::shared_ptr<ProgramRunner> runner, Places places);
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

  std::shared_ptr<ProgramRunner> runner_;
  Places places_;
};

// One job from its property list, or none when the file is to be skipped.
std::optional<SystemAddon> addonFromPropertyList(
    const QJsonObject& plist, const QString& path, AddonType type,
    const QHash<QString, std::optional<qint64>>& running, const QHash<QString, bool>& overrides);

}  // namespace zt::app::apps
