#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/cleaner/presenters/view_context.h"
#include "features/cleaner/services/cleanable_sizes.h"
#include "features/cleaner/state/maintenance_state.h"

namespace zt::app::cleaner {

// The colour a status line is drawn in.
enum class MaintenanceTone { muted, primary, positive, critical };

// One action's card: what it does, its badges and its status line.
struct MaintenanceCardView {
  Q_GADGET
  QML_VALUE_TYPE(maintenanceCardView)
  // The action's value, handed back to pressMaintenance().
  Q_PROPERTY(int action MEMBER action)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString title MEMBER title)
  // The Run button's name for screen readers: "Run: " and the title.
  Q_PROPERTY(QString runName MEMBER runName)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(QString riskLabel MEMBER riskLabel)
  Q_PROPERTY(bool sudo MEMBER sudo)
  // "… to free", or "" when nothing is measured.
  Q_PROPERTY(QString toFree MEMBER toFree)
  Q_PROPERTY(bool running MEMBER running)
  Q_PROPERTY(QString statusText MEMBER statusText)
  // A glyph before the status line; 0 for none.
  Q_PROPERTY(int statusIcon MEMBER statusIcon)
  // MaintenanceTone of the status line.
  Q_PROPERTY(int statusTone MEMBER statusTone)

 public:
  int action = 0;
  QString key;
  int icon = 0;
  QString title;
  QString runName;
  QString description;
  QString riskLabel;
  bool sudo = false;
  QString toFree;
  bool running = false;
  QString statusText;
  int statusIcon = 0;
  int statusTone = 0;
  bool operator==(const MaintenanceCardView&) const = default;
};

// The Maintenance tab: the count of actions offered here and their cards.
struct MaintenanceTabView {
  Q_GADGET
  QML_VALUE_TYPE(maintenanceTabView)
  Q_PROPERTY(QString summary MEMBER summary)
  Q_PROPERTY(QList<zt::app::cleaner::MaintenanceCardView> cards MEMBER cards)
  Q_PROPERTY(QString runLabel MEMBER runLabel)
  // The badge of actions that need administrator rights (not translated).
  Q_PROPERTY(QString sudoLabel MEMBER sudoLabel)

 public:
  QString summary;
  QList<MaintenanceCardView> cards;
  QString runLabel;
  QString sudoLabel;
};

// The confirmation of one action.
struct MaintenanceConfirmView {
  Q_GADGET
  QML_VALUE_TYPE(maintenanceConfirmView)
  Q_PROPERTY(QString title MEMBER title)
  // The warning glyph for a moderate action, else the action's own.
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(bool moderate MEMBER moderate)
  Q_PROPERTY(QString detail MEMBER detail)
  Q_PROPERTY(QString riskCaption MEMBER riskCaption)
  Q_PROPERTY(QString riskLabel MEMBER riskLabel)
  // "Requires: Administrator privileges", for the actions that run as root.
  Q_PROPERTY(bool showRequires MEMBER showRequires)
  Q_PROPERTY(QString requiresCaption MEMBER requiresCaption)
  Q_PROPERTY(QString requiresValue MEMBER requiresValue)
  Q_PROPERTY(QString cancelLabel MEMBER cancelLabel)
  Q_PROPERTY(QString okLabel MEMBER okLabel)

 public:
  QString title;
  int icon = 0;
  bool moderate = false;
  QString detail;
  QString riskCaption;
  QString riskLabel;
  bool showRequires = false;
  QString requiresCaption;
  QString requiresValue;
  QString cancelLabel;
  QString okLabel;
};

// The actions `platform` offers, in catalogue order; the package actions only where the
// sizes list them.
QList<MaintenanceActionType> offeredMaintenanceActions(TarvoPlatform platform,
                                                       const CleanableSizes& sizes);

MaintenanceCardView maintenanceCardView(MaintenanceActionType action,
                                        const MaintenanceActionState& state,
                                        std::optional<qint64> bytesToFree, TarvoPlatform platform,
                                        const ViewContext& context);
MaintenanceTabView maintenanceTabView(const MaintenanceState& state, const CleanableSizes& sizes,
                                      TarvoPlatform platform, const ViewContext& context);
MaintenanceConfirmView maintenanceConfirmView(MaintenanceActionType action, TarvoPlatform platform,
                                              const ViewContext& context);

// Columns of the card grid for an available width: 3 above 800, 2 above 500, else 1.
int maintenanceColumns(double width);

}  // namespace zt::app::cleaner
