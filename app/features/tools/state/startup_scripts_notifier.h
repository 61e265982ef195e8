#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

#include "features/tools/models/platform_kind.h"
#include "features/tools/models/startup_script.h"
#include "features/tools/services/tools_core.h"
#include "shared/utils/loop_task.h"

namespace zt::app {
class AppLocalizations;
class ProgramRunner;
}  // namespace zt::app

namespace zt::app::tools {

enum class StartupErrorKind { scan, toggle };

struct StartupScriptsState {
  bool isLoading = false;
  QList<StartupScript> scripts;  // sorted by source, then label
  std::optional<QString> error;
  std::optional<StartupErrorKind> errorKind;
  std::optional<QString> errorScript;  // the label of the job whose switch failed
  QString searchQuery;
  ScriptFilterSource filterSource = ScriptFilterSource::all;

  // The jobs the chip and the search keep, in list order.
  QList<StartupScript> filteredScripts() const;
  int countOf(ScriptSource source) const;
  // The chips after "All" on this platform, each with the number of its jobs.
  QList<std::pair<int, ScriptFilterSource>> availableFilters(TarvoPlatform platform) const;
  std::optional<QString> errorText(const AppLocalizations& l10n) const;
};

// Where the macOS startup jobs live; production takes this user's (userStartupPlaces). The
// Linux ones come from the core's startup items.
struct StartupPlaces {
  // macOS: the launch agents of the user and of all users, and the launch daemons.
  QString userAgents;
  QString systemAgents;
  QString systemDaemons;
};

StartupPlaces userStartupPlaces();

// The startup jobs: launch agents and daemons on macOS (read with defaults and plutil,
// switched with launchctl); on Linux the core's startup items, its autostart entries and
// systemd user units, switched through the core. A switch changes only the job's flag in the
// list; nothing is read again.
class StartupScriptsNotifier : public QObject {
  Q_OBJECT

 public:
  StartupScriptsNotifier(std::shared_ptr<ProgramRunner> runner, std::shared_ptr<ToolsCore> core,
                         TarvoPlatform platform, StartupPlaces places, QObject* parent = nullptr);

  const StartupScriptsState& state() const { return state_; }

  QFuture<void> scan() { return runScan().future(); }
  // `index` is a position in filteredScripts().
  QFuture<void> toggleScript(int index);
  void setFilterSource(ScriptFilterSource filter);
  void setSearchQuery(const QString& text);
  void clearError();

 signals:
  void stateChanged();

 private:
  LoopTask<void> runScan();
  LoopTask<QList<StartupScript>> macScripts();
  LoopTask<std::optional<StartupScript>> readPlist(QString path, ScriptSource source);
  LoopTask<void> runToggle(StartupScript script);
  LoopTask<void> switchScript(StartupScript script);
  void publish(StartupScriptsState state);

  std::shared_ptr<ProgramRunner> runner_;
  std::shared_ptr<ToolsCore> core_;
  TarvoPlatform platform_;
  StartupPlaces places_;
  StartupScriptsState state_;
};

}  // namespace zt::app::tools
