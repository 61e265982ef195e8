#include "features/tools/presenters/permissions_presenter.h"

#include <QPointer>

#include "l10n/localization_scope.h"
#include "shared/utils/file_picker.h"

namespace zt::app::tools {
PermissionsPresenter::PermissionsPresenter(const ToolsServices& services, QObject* parent)
    : QObject(parent),
      services_(services),
      notifier_(services.runner, services.privileged, services.platform) {
  connect(&notifier_, &PermissionsNotifier::stateChanged, this,
          &PermissionsPresenter::reportErrors);
  connect(&notifier_, &PermissionsNotifier::stateChanged, this, &PermissionsPresenter::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &PermissionsPresenter::changed);
}

PermissionsToolView PermissionsPresenter::view() const {
  return permissionsToolView(notifier_.state(), l10n());
}

void PermissionsPresenter::submitPath(const QString& text) {
  const QString path = text.trimmed();
  if (!path.isEmpty()) notifier_.loadFile(path);
}

void PermissionsPresenter::pickFile() {
  if (notifier_.state().isLoading) return;
  QPointer<PermissionsPresenter> alive(this);
  services_.files().pickFile(l10n().toolPerms_pickFilePrompt(),
                             [alive](std::optional<QString> path) {
                               if (alive) alive->choose(path);
                             });
}

void PermissionsPresenter::pickFolder() {
  if (notifier_.state().isLoading) return;
  QPointer<PermissionsPresenter> alive(this);
  services_.files().pickFolder(l10n().toolPerms_pickFolderPrompt(),
                               [alive](std::optional<QString> path) {
                                 if (alive) alive->choose(path);
                               });
}

void PermissionsPresenter::choose(const std::optional<QString>& path) {
  if (!path || path->isEmpty()) return;
  emit pathChosen(*path);
  notifier_.loadFile(*path);
}

void PermissionsPresenter::submitOctal(const QString& text) {
  if (const std::optional<int> mode = parseTypedMode(text)) notifier_.setEditedMode(*mode);
}

void PermissionsPresenter::reportErrors() {
  const std::optional<PermissionsError>& error = notifier_.state().error;
  errorToast_.report(
      error ? std::optional<QString>(permissionsErrorText(*error, l10n(), services_.platform))
            : std::nullopt,
      *services_.desktop, [this] { notifier_.clearError(); });
}

}  // namespace zt::app::tools
