#include "features/apps/services/running_check.h"

#include <QFileInfo>
#include <algorithm>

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

QString linuxProcessPattern(const QString& appPath, const DesktopEntryFields& entry) {
  if (!appPath.endsWith(QStringLiteral(".desktop"))) {
    return u'^' + literalPattern(appPath) + QStringLiteral("( |$)");
  }
  // A snap's commands are links in /snap/bin named "<snap>" or "<snap>.<app>"; its processes
  // run from /snap/<snap>/<revision>/.
  static const QString snapBin = QStringLiteral("/snap/bin/");
  QString snap = entry.snap;
  if (snap.isEmpty() && entry.program.startsWith(snapBin)) {
    snap = entry.program.mid(snapBin.size()).section(u'.', 0, 0);
  }
  if (!snap.isEmpty()) return QStringLiteral("^/snap/") + literalPattern(snap) + u'/';
  const QString name = entry.program.section(u'/', -1);
  if (name.isEmpty() || shellOrInterpreter(name)) return {};
  // The program as the command's first word, or as the script that a shell or an interpreter
  // (after its options) was handed.
  static const QString runner = QStringLiteral(
      "(([^ ]*/)?(sh|bash|dash|zsh|ksh|mksh|fish|(python|perl|ruby|lua|php|tclsh|pypy)[0-9.]*|"
      "node|nodejs|gjs|wish|java|mono|Rscript|luajit)( -[^ ]*)* )?");
  return u'^' + runner + QStringLiteral("([^ ]*/)?") + literalPattern(name) +
         QStringLiteral("( |$)");
}

RunningCheck desktopRunningCheck(std::shared_ptr<ProgramRunner> runner) {
  return [runner](const QString& appPath) -> QFuture<std::optional<bool>> {
    if (appPath.isEmpty() || !QFileInfo::exists(appPath)) return readyFuture(std::optional<bool>());
    const DesktopEntryFields entry = appPath.endsWith(QStringLiteral(".desktop"))
                                         ? readDesktopEntryFields(appPath)
                                         : DesktopEntryFields{};
    if (!entry.flatpak.isEmpty()) {
      return runner
          ->run(QStringLiteral("flatpak"),
                {QStringLiteral("ps"), QStringLiteral("--columns=application")})
          .then([id = entry.flatpak](const std::optional<QString>& output) -> std::optional<bool> {
            if (!output) return std::nullopt;
            const QStringList running = output->split(u'\n');
            return std::any_of(running.begin(), running.end(),
                               [&id](const QString& line) { return line.trimmed() == id; });
          });
    }
    const QString pattern = linuxProcessPattern(appPath, entry);
    if (pattern.isEmpty()) return readyFuture(std::optional<bool>());
    return runner
        ->run(QStringLiteral("pgrep"), {QStringLiteral("-f"), QStringLiteral("--"), pattern})
        .then([](const std::optional<QString>& output) -> std::optional<bool> {
          return output.has_value();
        });
  };
}

}  // namespace zt::app::apps
