#include "features/tools/models/env_vars.h"

#include <QMap>
#include <QRegularExpression>
#include <algorithm>

#include "l10n/app_localizations.h"

namespace zt::app::tools {

QString EnvShellFailure::text(const AppLocalizations& l10n) const {
  QString reason = detail;
  if (kind == Kind::exited && detail.isEmpty()) reason = l10n.toolEnv_shellExitCode(exitCode);
  if (kind == Kind::timedOut) reason = l10n.toolEnv_shellTimeout(detail);
  return l10n.toolEnv_shellFailed(reason);
}

QList<EnvVariable> sortedByName(QList<EnvVariable> variables) {
  std::stable_sort(variables.begin(), variables.end(),
                   [](const EnvVariable& a, const EnvVariable& b) {
                     return a.first.toLower() < b.first.toLower();
                   });
  return variables;
}

QList<EnvVariable> parseEnvOutput(const QString& text) {
  static const QRegularExpression kBreaks(QStringLiteral("\\r\\n|\\n|\\r"));
  static const QRegularExpression kStart(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)="));
  QMap<QString, QString> values;
  QString name;
  QString value;
  bool collecting = false;
  QStringList lines = text.split(kBreaks);
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the final line break
  for (const QString& line : lines) {
    const QRegularExpressionMatch start = kStart.match(line);
    if (start.hasMatch()) {
      if (collecting) values.insert(name, value);
      name = start.captured(1);
      value = line.mid(start.capturedEnd(0));
      collecting = true;
    } else if (collecting) {
      value += QLatin1Char('\n') + line;
    }
  }
  if (collecting) values.insert(name, value);
  QList<EnvVariable> variables;
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    variables.append({it.key(), it.value()});
  return sortedByName(variables);
}

bool isPathVariable(const QString& name) {
  return name == QLatin1String("PATH") || name == QLatin1String("MANPATH") ||
         name.endsWith(QLatin1String("_PATH"));
}

QStringList pathParts(const QString& value) {
  return value.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

}  // namespace zt::app::tools
