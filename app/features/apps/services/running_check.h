#pragma once

#include <QFuture>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "features/apps/models/desktop_entry_fields.h"
#include "shared/utils/program_runner.h"

namespace zt::app::apps {

// Whether a process runs from an application: true, false, or none when it cannot be
// told. Provided as a function so tests can replace it whole.
using RunningCheck = std::function<QFuture<std::optional<bool>>(const QString& bundlePath)>;

// The path as a literal of an extended regular expression: every character the matcher
// would read as an operator is escaped.
QString literalPattern(const QString& text);

// Asks pgrep for a command line inside the application (on macOS, `bundles`, its
// Contents/MacOS folder). An empty path, or one where nothing exists, answers none without
// asking.
RunningCheck processRunningCheck(std::shared_ptr<ProgramRunner> runner, bool bundles);

// The pgrep pattern of a Linux application's processes: for a desktop entry, those of the
// program its Exec line runs (launchedProgram; by its file name, from any folder), run
// directly or as the script a shell or an interpreter was handed, or, for a snap, anything
// run from the snap's folder; for an AppImage, the file itself. Empty when the entry names
// no program, or names only a shell or an interpreter, which runs for many other programs.
QString linuxProcessPattern(const QString& appPath, const DesktopEntryFields& entry);

// Linux: a Flatpak's entry is looked up in `flatpak ps`; any other entry, and an AppImage,
// by its process pattern through pgrep. An entry that names no program answers none.
RunningCheck desktopRunningCheck(std::shared_ptr<ProgramRunner> runner);

}  // namespace zt::app::apps
