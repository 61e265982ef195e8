#include "features/apps/services/running_check.h"

#include <QFileInfo>

#include "shared/utils/loop_task.h"

namespace zt::app::apps {

QString literalPattern(const QString& text) {
  static const QString operators = QStringLiteral("\\.[]()*+?{}|^$");
  QString pattern;
  pattern.reserve(text.size() * 2);
  for (const QChar c : text) {
    if (operators.contains(c)) pattern += u'\\';
    pattern += c;
  }
  return pattern;
}

RunningCheck processRunningCheck(std::shared_ptr<ProgramRunner> runner, bool bundles) {
  return [runner, bundles](const QString& bundlePath) -> QFuture<std::optional<bool>> {
    if (bundlePath.isEmpty() || !QFileInfo::exists(bundlePath)) {
      return readyFuture(std::optional<bool>());
    }
    const QString inside = bundles ? bundlePath + QStringLiteral("/Contents/MacOS/") : bundlePath;
    // pgrep answers output (status 0) only when some command line matched.
    return runner
        ->run(QStringLiteral("pgrep"),
              {QStringLiteral("-f"), QStringLiteral("--"), literalPattern(inside)})
        .then([](const std::optional<QString>& output) -> std::optional<bool> {
          return output.has_value();
        });
  };
}

}  // namespace zt::app::apps
