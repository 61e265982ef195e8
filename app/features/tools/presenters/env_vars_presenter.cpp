#include "features/tools/presenters/env_vars_presenter.h"

#include <QPointer>
#include <QProcessEnvironment>

#include "l10n/localization_scope.h"

namespace zt::app::tools {
namespace {

constexpr int kShellLimitMs = 5000;

QList<EnvVariable> processEnvironment() {
  QList<EnvVariable> variables;
  const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& name : environment.keys()) variables.append({name, environment.value(name)});
  return sortedByName(variables);
}

}  // namespace

EnvVarsToolView envVarsToolView(const EnvVarsState& state, const AppLocalizations& l10n) {
  EnvVarsToolView view;
  view.searchHint = l10n.toolEnv_searchHint();
  view.reloadTip = l10n.toolEnv_refresh();
  view.loading = state.loading;
  view.fromShell = state.fromShell;
  view.source =
      l10n.toolEnv_source(state.fromShell ? l10n.toolEnv_sourceLoginShell(state.shell.mid(
                                                state.shell.lastIndexOf(QLatin1Char('/')) + 1))
                                          : l10n.toolEnv_sourceProcess());
  if (state.failure && !state.fromShell) view.warning = state.failure->text(l10n);
  view.copyTip = l10n.toolEnv_copyValue();
  const QString query = state.query.toLower();
  for (const EnvVariable& variable : state.entries) {
    if (!query.isEmpty() && !variable.first.toLower().contains(query) &&
        !variable.second.toLower().contains(query)) {
      continue;
    }
    EnvRowView row{variable.first, variable.second, isPathVariable(variable.first), {}};
    if (row.isPath) {
      row.parts = pathParts(variable.second);
      row.value = l10n.toolEnv_pathEntries(int(row.parts.size()));
    }
    view.rows.append(row);
  }
  view.count = state.loading
                   ? QStringLiteral("…")
                   : QStringLiteral("%1 / %2").arg(view.rows.size()).arg(state.entries.size());
  return view;
}

EnvVarsPresenter::EnvVarsPresenter(const ToolsServices& services, QObject* parent)
    : QObject(parent), services_(services) {
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &EnvVarsPresenter::changed);
}

EnvVarsToolView EnvVarsPresenter::view() const {
  return envVarsToolView(state_, *LocalizationScope::shared().tr());
}

void EnvVarsPresenter::setQuery(const QString& text) {
  state_.query = text;
  emit changed();
}

void EnvVarsPresenter::copyValue(const QString& name) {
  for (const EnvVariable& variable : state_.entries) {
    if (variable.first != name) continue;
    services_.desktop->copy(variable.second);
    services_.desktop->notifySuccess(
        [name](const AppLocalizations& l10n) { return l10n.toolEnv_copied(name); });
    return;
  }
}

LoopTask<void> EnvVarsPresenter::run() {
  state_.loading = true;
  state_.failure.reset();
  emit changed();
  QPointer<EnvVarsPresenter> alive(this);
  QString shell = qEnvironmentVariable("SHELL");
  if (shell.isEmpty()) shell = QStringLiteral("/bin/zsh");
  QFuture<ProgramOutcome> running = services_.runner->execute(
      shell, {QStringLiteral("-ilc"), QStringLiteral("env")}, kShellLimitMs);
  const ProgramOutcome outcome = co_await awaitFuture(running);
  if (!alive) co_return;
  std::optional<EnvShellFailure> failure;
  QList<EnvVariable> entries;
  if (!outcome.started) {
    failure = EnvShellFailure{EnvShellFailure::Kind::error, 0, outcome.errorOutput};
  } else if (outcome.timedOut) {
    failure =
        EnvShellFailure{EnvShellFailure::Kind::timedOut, 0, shell + QStringLiteral(" -ilc env")};
  } else if (outcome.exitCode != 0 || outcome.output.isEmpty()) {
    failure = EnvShellFailure{EnvShellFailure::Kind::exited, outcome.exitCode,
                              outcome.errorOutput.trimmed()};
  } else {
    entries = parseEnvOutput(outcome.output);
  }
  state_.fromShell = !failure;
  state_.entries = failure ? processEnvironment() : entries;
  state_.shell = shell;
  state_.failure = failure;
  state_.loading = false;
  emit changed();
}

}  // namespace zt::app::tools
