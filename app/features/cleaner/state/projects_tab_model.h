#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "features/cleaner/presenters/project_views.h"
#include "features/cleaner/state/project_rows_model.h"
#include "features/cleaner/state/projects_notifier.h"

namespace zt::app::cleaner {

// What the Projects tab shows and the actions of its controls.
class ProjectsTabModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("shared by the cleaner page; handed in from C++")
  Q_PROPERTY(zt::app::cleaner::ProjectsTabView view READ view NOTIFY changed)
  // The rows of `view`, as the list shows them.
  Q_PROPERTY(zt::app::cleaner::ProjectRowsModel* rows READ rows CONSTANT)
  Q_PROPERTY(
      zt::app::cleaner::TabConfirmView confirmation READ confirmation NOTIFY confirmationChanged)

 public:
  using Context = std::function<ViewContext()>;
  // Opens the folder chooser with a title and answers the chosen folder, or nothing.
  using FolderChooser =
      std::function<void(const QString& title, std::function<void(std::optional<QString>)>)>;

  ProjectsTabModel(ProjectsNotifier& projects, FolderChooser chooseFolder,
                   std::function<bool()> deleteToTrash, Context context, QObject* parent = nullptr);

  ProjectsTabView view() const { return projectsTabView(projects_.state(), context_()); }
  TabConfirmView confirmation() const { return confirmation_; }
  ProjectRowsModel* rows() { return &rows_; }
  // Words the tab anew (a change of language).
  void refresh();

  // The tab appears: a first scan when folders are set and nothing was scanned, failed or
  // started yet. The tab going away drops a chooser's late answer.
  Q_INVOKABLE void setShown(bool shown);
  Q_INVOKABLE void addFolder();
  Q_INVOKABLE void removeFolder(const QString& folder) { projects_.removeRoot(folder); }
  Q_INVOKABLE void chooseIdleDays(int days) { projects_.setIdleDays(days); }
  // The scan button: a scan, or the stop of the running one.
  Q_INVOKABLE void scanOrStop();
  Q_INVOKABLE void toggleSelectAll();
  Q_INVOKABLE void toggle(const QString& path) { projects_.toggle(path); }
  Q_INVOKABLE void prepareClean();
  Q_INVOKABLE void confirmClean() { projects_.cleanSelected(); }

 signals:
  void changed();
  void confirmationChanged();

 private:
  ProjectsNotifier& projects_;
  FolderChooser chooseFolder_;
  std::function<bool()> deleteToTrash_;
  Context context_;
  bool shown_ = false;
  int showing_ = 0;  // which showing a chooser's answer belongs to
  TabConfirmView confirmation_;
  ProjectRowsModel rows_;
};

}  // namespace zt::app::cleaner
