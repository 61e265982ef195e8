#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

using EnvVariable = QPair<QString, QString>;

// Why the login shell's environment is not shown.
struct EnvShellFailure {
  enum class Kind { exited, timedOut, error };
  Kind kind = Kind::error;
  int exitCode = 0;
  QString detail;  // standard error, the command line, or the failure's text
  QString text(const AppLocalizations& l10n) const;
};

// `env` output as variables: a line "NAME=" starts one, other lines continue its value;
// lines before the first are dropped and a later duplicate wins. Sorted by name, case
// ignored.
QList<EnvVariable> parseEnvOutput(const QString& text);
// PATH, MANPATH and names ending in _PATH.
bool isPathVariable(const QString& name);
// The non-empty parts of a path variable's value.
QStringList pathParts(const QString& value);
QList<EnvVariable> sortedByName(QList<EnvVariable> variables);

}  // namespace zt::app::tools
