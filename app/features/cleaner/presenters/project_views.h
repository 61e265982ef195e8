#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/cleaner/presenters/view_context.h"
#include "features/cleaner/presenters/view_rows.h"
#include "features/cleaner/state/projects_state.h"

namespace zt::app::cleaner {

// A choice of the idle threshold.
struct ProjectsIdleChoice {
  Q_GADGET
  QML_VALUE_TYPE(projectsIdleChoice)
  // The days, as the drop-down's value.
  Q_PROPERTY(int value MEMBER value)
  Q_PROPERTY(QString label MEMBER label)

 public:
  int value = 0;
  QString label;
  bool operator==(const ProjectsIdleChoice&) const = default;
};

// One of the user's project folders.
struct ProjectFolderChip {
  Q_GADGET
  QML_VALUE_TYPE(projectFolderChip)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(QString removeTooltip MEMBER removeTooltip)

 public:
  QString path;
  QString removeTooltip;
  bool operator==(const ProjectFolderChip&) const = default;
};

// One idle project.
struct ProjectRowView {
  Q_GADGET
  QML_VALUE_TYPE(projectRowView)
  Q_PROPERTY(QString path MEMBER path)
  // "cleaner.projects.row." + the path.
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString kinds MEMBER kinds)
  Q_PROPERTY(QString outputs MEMBER outputs)
  Q_PROPERTY(QString lastChange MEMBER lastChange)
  // "" unless one output is a .venv.
  Q_PROPERTY(QString venvNote MEMBER venvNote)
  Q_PROPERTY(QString size MEMBER size)
  Q_PROPERTY(bool selected MEMBER selected)
  Q_PROPERTY(QString accessibleName MEMBER accessibleName)

 public:
  QString path;
  QString key;
  QString name;
  QString kinds;
  QString outputs;
  QString lastChange;
  QString venvNote;
  QString size;
  bool selected = false;
  QString accessibleName;
  bool operator==(const ProjectRowView&) const = default;
};

// The Projects tab.
struct ProjectsTabView {
  Q_GADGET
  QML_VALUE_TYPE(projectsTabView)
  Q_PROPERTY(QString title MEMBER title)
  // Summary, note and the select button: a listed result while no scan runs.
  Q_PROPERTY(bool showSummary MEMBER showSummary)
  Q_PROPERTY(QString summary MEMBER summary)
  Q_PROPERTY(QString note MEMBER note)
  Q_PROPERTY(QString selectLabel MEMBER selectLabel)
  // The threshold, the scan button and the folder row: at least one folder is set.
  Q_PROPERTY(bool hasFolders MEMBER hasFolders)
  Q_PROPERTY(QList<zt::app::cleaner::ProjectsIdleChoice> idleChoices MEMBER idleChoices)
  Q_PROPERTY(int idleDays MEMBER idleDays)
  Q_PROPERTY(bool controlsEnabled MEMBER controlsEnabled)
  Q_PROPERTY(bool scanning MEMBER scanning)
  Q_PROPERTY(QString scanLabel MEMBER scanLabel)
  Q_PROPERTY(bool scanEnabled MEMBER scanEnabled)
  Q_PROPERTY(QString foldersCaption MEMBER foldersCaption)
  Q_PROPERTY(QList<zt::app::cleaner::ProjectFolderChip> folders MEMBER folders)
  Q_PROPERTY(QString addFolderLabel MEMBER addFolderLabel)
  // The outcome of the last clean; "" when not shown.
  Q_PROPERTY(QString cleanedText MEMBER cleanedText)
  Q_PROPERTY(QString failedText MEMBER failedText)
  // "intro", "scanning", "failed", "notScanned", "empty" or "list".
  Q_PROPERTY(QString content MEMBER content)
  Q_PROPERTY(QString panelTitle MEMBER panelTitle)
  Q_PROPERTY(QString panelBody MEMBER panelBody)
  Q_PROPERTY(QString entriesRead MEMBER entriesRead)
  Q_PROPERTY(QString currentPath MEMBER currentPath)
  Q_PROPERTY(QList<zt::app::cleaner::ProjectRowView> rows MEMBER rows)
  Q_PROPERTY(bool showFooter MEMBER showFooter)
  Q_PROPERTY(QString selectedSummary MEMBER selectedSummary)
  Q_PROPERTY(bool cleaning MEMBER cleaning)
  Q_PROPERTY(QString cleanLabel MEMBER cleanLabel)

 public:
  QString title;
  bool showSummary = false;
  QString summary;
  QString note;
  QString selectLabel;
  bool hasFolders = false;
  QList<ProjectsIdleChoice> idleChoices;
  int idleDays = 30;
  bool controlsEnabled = true;
  bool scanning = false;
  QString scanLabel;
  bool scanEnabled = true;
  QString foldersCaption;
  QList<ProjectFolderChip> folders;
  QString addFolderLabel;
  QString cleanedText;
  QString failedText;
  QString content;
  QString panelTitle;
  QString panelBody;
  QString entriesRead;
  QString currentPath;
  QList<ProjectRowView> rows;
  bool showFooter = false;
  QString selectedSummary;
  bool cleaning = false;
  QString cleanLabel;
};

ProjectRowView projectRowView(const IdleProject& project, bool selected,
                              const ViewContext& context);
ProjectsTabView projectsTabView(const ProjectsState& state, const ViewContext& context);
TabConfirmView projectsConfirmView(const ProjectsState& state, bool toTrash,
                                   const ViewContext& context);

}  // namespace zt::app::cleaner
