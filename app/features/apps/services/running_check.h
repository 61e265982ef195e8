#pragma once

#include <QFuture>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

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

}  // namespace zt::app::apps
