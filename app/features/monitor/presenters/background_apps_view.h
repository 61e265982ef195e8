#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/monitor/state/background_apps_state.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::monitor {

// One application's card: name, memory and CPU, the badges, the running time and its
// actions.
struct BackgroundAppCardView {
  Q_GADGET
  QML_VALUE_TYPE(backgroundAppCardView)
  Q_PROPERTY(qint64 pid MEMBER pid)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString figures MEMBER figures)
  Q_PROPERTY(bool highMemory MEMBER highMemory)
  Q_PROPERTY(QString runningFor MEMBER runningFor)
  Q_PROPERTY(bool hidden MEMBER hidden)
  Q_PROPERTY(bool canActivate MEMBER canActivate)

 public:
  qint64 pid = 0;
  QString name;
  QString figures;
  bool highMemory = false;
  QString runningFor;
  bool hidden = false;
  bool canActivate = true;  // it has a window to bring to the front
  bool operator==(const BackgroundAppCardView&) const = default;
};

// The Background Apps tab: a progress indicator while the first list loads, the empty
// state (or, where the host cannot tell, a note that there is no list here), or the header
// and the cards; the texts the cards and the quit-all dialog share.
struct BackgroundAppsView {
  Q_GADGET
  QML_VALUE_TYPE(backgroundAppsView)
  Q_PROPERTY(bool loading MEMBER loading)
  Q_PROPERTY(bool empty MEMBER empty)
  Q_PROPERTY(bool unavailable MEMBER unavailable)
  Q_PROPERTY(QString emptyTitle MEMBER emptyTitle)
  Q_PROPERTY(QString emptyMessage MEMBER emptyMessage)
  Q_PROPERTY(QString count MEMBER count)
  Q_PROPERTY(QString memory MEMBER memory)
  Q_PROPERTY(QString refreshTooltip MEMBER refreshTooltip)
  Q_PROPERTY(QString quitAll MEMBER quitAll)
  Q_PROPERTY(QList<zt::app::monitor::BackgroundAppCardView> cards MEMBER cards)
  Q_PROPERTY(QString highMemoryText MEMBER highMemoryText)
  Q_PROPERTY(QString hiddenText MEMBER hiddenText)
  Q_PROPERTY(QString activate MEMBER activate)
  Q_PROPERTY(QString quit MEMBER quit)
  Q_PROPERTY(QString quitTooltip MEMBER quitTooltip)
  Q_PROPERTY(QString forceQuit MEMBER forceQuit)
  Q_PROPERTY(QString dialogTitle MEMBER dialogTitle)
  Q_PROPERTY(QString dialogBody MEMBER dialogBody)
  Q_PROPERTY(QString cancel MEMBER cancel)

 public:
  bool loading = false;
  bool empty = true;
  bool unavailable = false;
  QString emptyTitle;
  QString emptyMessage;
  QString count;
  QString memory;
  QString refreshTooltip;
  QString quitAll;
  QList<BackgroundAppCardView> cards;
  QString highMemoryText;
  QString hiddenText;
  QString activate;
  QString quit;
  QString quitTooltip;
  QString forceQuit;
  QString dialogTitle;
  QString dialogBody;
  QString cancel;
  bool operator==(const BackgroundAppsView&) const = default;
};

BackgroundAppsView backgroundAppsView(const BackgroundAppsState& state, const QString& platform,
                                      const AppLocalizations& l10n);

// Columns of the card grid: 3 above 800 points, 2 above 500, else 1.
int backgroundAppColumns(double width);

}  // namespace zt::app::monitor
