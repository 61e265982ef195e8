#pragma once

#include <QString>
#include <functional>

namespace zt::kit {

enum class UpdateLogLevel { debug, info, warning, error };

// Where the update code writes its log lines (the application's log).
using UpdateLog =
    std::function<void(UpdateLogLevel level, const QString& message, const QString& tag)>;

// The tag of the controller's and the service's lines, and the file revealer's.
inline const QString kUpdateLogTag = QStringLiteral("AppUpdate");
inline const QString kRevealLogTag = QStringLiteral("Update");

}  // namespace zt::kit
