#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/monitor/state/process_list_state.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::monitor {

// A column heading: sortable ones carry their field (-1 otherwise) and, while they sort
// the list, the direction; `weight` is the column's share of the row's width.
struct ProcessColumnView {
  Q_GADGET
  QML_VALUE_TYPE(processColumnView)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString tooltip MEMBER tooltip)
  Q_PROPERTY(int field MEMBER field)
  Q_PROPERTY(bool active MEMBER active)
  Q_PROPERTY(bool ascending MEMBER ascending)
  Q_PROPERTY(int weight MEMBER weight)
  Q_PROPERTY(QString key MEMBER key)

 public:
  QString label;
  QString tooltip;
  int field = -1;
  bool active = false;
  bool ascending = false;
  int weight = 1;
  QString key;
  bool operator==(const ProcessColumnView&) const = default;
};

// The Processes tab: the tool bar (search, count, refresh, end-process menu while a
// process is selected), the column headings and the row menu's items.
struct ProcessTabView {
  Q_GADGET
  QML_VALUE_TYPE(processTabView)
  Q_PROPERTY(QString searchHint MEMBER searchHint)
  Q_PROPERTY(QString count MEMBER count)
  Q_PROPERTY(QString refreshTooltip MEMBER refreshTooltip)
  Q_PROPERTY(bool showEnd MEMBER showEnd)
  Q_PROPERTY(QString endLabel MEMBER endLabel)
  Q_PROPERTY(QString endTooltip MEMBER endTooltip)
  Q_PROPERTY(QString terminateItem MEMBER terminateItem)
  Q_PROPERTY(QString forceItem MEMBER forceItem)
  Q_PROPERTY(QList<zt::app::monitor::ProcessColumnView> columns MEMBER columns)
  Q_PROPERTY(bool showThreads MEMBER showThreads)
  Q_PROPERTY(QString copyPid MEMBER copyPid)
  Q_PROPERTY(QString copyName MEMBER copyName)

 public:
  QString searchHint;
  QString count;
  QString refreshTooltip;
  bool showEnd = false;
  QString endLabel;
  QString endTooltip;
  QString terminateItem;
  QString forceItem;
  QList<ProcessColumnView> columns;
  bool showThreads = false;
  QString copyPid;
  QString copyName;
  bool operator==(const ProcessTabView&) const = default;
};

// The confirmation before a process is ended.
struct EndProcessDialogView {
  Q_GADGET
  QML_VALUE_TYPE(endProcessDialogView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QString cancel MEMBER cancel)
  Q_PROPERTY(QString confirm MEMBER confirm)
  Q_PROPERTY(bool destructive MEMBER destructive)
  Q_PROPERTY(bool force MEMBER force)

 public:
  QString title;
  QString body;
  QString cancel;
  QString confirm;
  bool destructive = false;
  bool force = false;
  bool operator==(const EndProcessDialogView&) const = default;
};

ProcessTabView processTabView(const ProcessListState& state, const QList<ProcessEntry>& shown,
                              const QString& platform, const AppLocalizations& l10n);
// The dialog for the selected process: its name from the shown entries (empty when it is
// not among them).
EndProcessDialogView endProcessDialogView(const ProcessListState& state,
                                          const QList<ProcessEntry>& shown, bool force,
                                          const QString& platform, const AppLocalizations& l10n);

}  // namespace zt::app::monitor
