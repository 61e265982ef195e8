#include "features/cleaner/state/projects_tab_model.h"

#include "l10n/app_localizations.h"

namespace zt::app::cleaner {

ProjectsTabModel::ProjectsTabModel(ProjectsNotifier& projects, FolderChooser chooseFolder,
                                   std::function<bool()> deleteToTrash, Context context,
                                   QObject* parent)
    : QObject(parent),
      projects_(projects),
      chooseFolder_(std::move(chooseFolder)),
      deleteToTrash_(std::move(deleteToTrash)),
      context_(std::move(context)) {
  connect(&projects_, &ProjectsNotifier::stateChanged, this, &ProjectsTabModel::refresh);
  refresh();
}

void ProjectsTabModel::refresh() {
  rows_.setRows(view().rows);
  emit changed();
}

void ProjectsTabModel::setShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  ++showing_;
  if (!shown) return;
  const ProjectsState& state = projects_.state();
  if (!state.projects && !state.roots.isEmpty() && !state.isScanning && !state.scanFailed) {
    projects_.scan();
  }
}

void ProjectsTabModel::addFolder() {
  if (!chooseFolder_) return;
  QPointer<ProjectsTabModel> self(this);
  const int showing = showing_;
  chooseFolder_(context_().l10n.cleaner_projectsAddFolder(),
                [self, showing](std::optional<QString> folder) {
                  if (!self || !folder || !self->shown_ || self->showing_ != showing) return;
                  self->projects_.addRoot(*folder);
                });
}

void ProjectsTabModel::scanOrStop() {
  if (projects_.state().isScanning) {
    projects_.stop();
  } else {
    projects_.scan();
  }
}

void ProjectsTabModel::toggleSelectAll() {
  if (projects_.state().selected.isEmpty()) {
    projects_.selectAll();
  } else {
    projects_.deselectAll();
  }
}

void ProjectsTabModel::prepareClean() {
  const bool toTrash = deleteToTrash_ ? deleteToTrash_() : true;
  confirmation_ = projectsConfirmView(projects_.state(), toTrash, context_());
  emit confirmationChanged();
}

}  // namespace zt::app::cleaner
