#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>

#include "features/tools/state/permissions_notifier.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// One toggle of the grid: its letter, the bit it flips and whether that bit is set.
struct PermissionCellView {
  Q_GADGET
  QML_VALUE_TYPE(permissionCellView)
  Q_PROPERTY(QString letter MEMBER letter)
  Q_PROPERTY(int bit MEMBER bit)
  Q_PROPERTY(bool set MEMBER set)
  Q_PROPERTY(QString name MEMBER name)

 public:
  QString letter;
  int bit = 0;
  bool set = false;
  QString name;  // row and column, for the accessibility tree
  bool operator==(const PermissionCellView&) const = default;
};

// Owner, group or others with their read, write and execute toggles.
struct PermissionRowView {
  Q_GADGET
  QML_VALUE_TYPE(permissionRowView)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QList<zt::app::tools::PermissionCellView> cells MEMBER cells)

 public:
  QString label;
  QList<PermissionCellView> cells;
  bool operator==(const PermissionRowView&) const = default;
};

struct PermissionsToolView {
  Q_GADGET
  QML_VALUE_TYPE(permissionsToolView)
  Q_PROPERTY(QString adminWarning MEMBER adminWarning)
  Q_PROPERTY(QString pathHint MEMBER pathHint)
  Q_PROPERTY(QString fileLabel MEMBER fileLabel)
  Q_PROPERTY(QString folderLabel MEMBER folderLabel)
  Q_PROPERTY(bool loading MEMBER loading)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QString readingText MEMBER readingText)
  Q_PROPERTY(QString idleTitle MEMBER idleTitle)
  Q_PROPERTY(QString idleHint MEMBER idleHint)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(QString linkNote MEMBER linkNote)
  Q_PROPERTY(bool directory MEMBER directory)
  Q_PROPERTY(QString kindBadge MEMBER kindBadge)
  Q_PROPERTY(QString sizeLabel MEMBER sizeLabel)
  Q_PROPERTY(QString size MEMBER size)
  Q_PROPERTY(QString modifiedLabel MEMBER modifiedLabel)
  Q_PROPERTY(QString modified MEMBER modified)
  Q_PROPERTY(QString gridTitle MEMBER gridTitle)
  Q_PROPERTY(QStringList columns MEMBER columns)
  Q_PROPERTY(QList<zt::app::tools::PermissionRowView> rows MEMBER rows)
  Q_PROPERTY(QString octalLabel MEMBER octalLabel)
  Q_PROPERTY(QString octal MEMBER octal)
  Q_PROPERTY(QString symbolicLabel MEMBER symbolicLabel)
  Q_PROPERTY(QString symbolic MEMBER symbolic)
  Q_PROPERTY(QString ownerLabel MEMBER ownerLabel)
  Q_PROPERTY(QString owner MEMBER owner)
  Q_PROPERTY(QString groupLabel MEMBER groupLabel)
  Q_PROPERTY(QString group MEMBER group)
  Q_PROPERTY(bool unsaved MEMBER unsaved)
  Q_PROPERTY(QString unsavedLabel MEMBER unsavedLabel)
  Q_PROPERTY(QString recursiveLabel MEMBER recursiveLabel)
  Q_PROPERTY(bool recursive MEMBER recursive)
  Q_PROPERTY(bool saving MEMBER saving)
  Q_PROPERTY(QString applyLabel MEMBER applyLabel)

 public:
  QString adminWarning;
  QString pathHint;
  QString fileLabel;
  QString folderLabel;
  bool loading = false;
  QString body;  // "loading", "idle" or "editor"
  QString readingText;
  QString idleTitle;
  QString idleHint;
  QString name;
  QString path;
  QString linkNote;  // the link the item was opened through; empty for no link
  bool directory = false;
  QString kindBadge;
  QString sizeLabel;
  QString size;
  QString modifiedLabel;
  QString modified;
  QString gridTitle;
  QStringList columns;  // read, write, execute
  QList<PermissionRowView> rows;
  QString octalLabel;
  QString octal;  // the effective mode, at least three digits
  QString symbolicLabel;
  QString symbolic;
  QString ownerLabel;
  QString owner;
  QString groupLabel;
  QString group;
  bool unsaved = false;
  QString unsavedLabel;
  QString recursiveLabel;
  bool recursive = false;
  bool saving = false;
  QString applyLabel;  // "Applying..." while saving
  bool operator==(const PermissionsToolView&) const = default;
};

PermissionsToolView permissionsToolView(const PermissionsState& state,
                                        const AppLocalizations& l10n);

}  // namespace zt::app::tools
