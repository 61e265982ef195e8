#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <functional>
#include <optional>

#include "features/cleaner/presenters/maintenance_views.h"
#include "features/cleaner/state/cleanable_sizes_notifier.h"
#include "features/cleaner/state/maintenance_notifier.h"

namespace zt::app::cleaner {

// What the Maintenance tab shows: the offered actions' cards with their status, and the
// confirmation of the action the user pressed. The notifiers behind it outlive the tab.
class MaintenanceTabModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("shared by the cleaner page; handed in from C++")
  Q_PROPERTY(zt::app::cleaner::MaintenanceTabView view READ view NOTIFY changed)
  // The confirmation prepared by press().
  Q_PROPERTY(zt::app::cleaner::MaintenanceConfirmView confirmation READ confirmation NOTIFY
                 confirmationChanged)

 public:
  using Context = std::function<ViewContext()>;

  // `clock` rewords the cards' "Last: …" lines once a minute while the tab shows.
  MaintenanceTabModel(MaintenanceNotifier& maintenance, CleanableSizesNotifier& sizes,
                      AlarmClock& clock, TarvoPlatform platform, Context context,
                      QObject* parent = nullptr);

  MaintenanceTabView view() const;
  MaintenanceConfirmView confirmation() const { return confirmation_; }

  // A card's Run button: an action the host cannot run here shows why at once (false); a
  // safe action that needs no administrator rights runs at once (false); any other
  // prepares the confirmation and answers true for the view to open it.
  Q_INVOKABLE bool press(int action);
  // The confirmation said yes: runs the pressed action.
  Q_INVOKABLE void confirm();
  // The tab appears or goes: the sizes are measured only while it shows; on showing, the
  // host is asked which actions cannot run here.
  Q_INVOKABLE void setShown(bool shown);
  Q_INVOKABLE int columns(double width) const { return maintenanceColumns(width); }

 signals:
  void changed();
  void confirmationChanged();

 private:
  void rewordEveryMinute();

  MaintenanceNotifier& maintenance_;
  CleanableSizesNotifier& sizes_;
  AlarmClock& clock_;
  std::unique_ptr<Alarm> reword_;
  TarvoPlatform platform_;
  Context context_;
  bool shown_ = false;
  std::optional<MaintenanceActionType> pressed_;
  MaintenanceConfirmView confirmation_;
};

}  // namespace zt::app::cleaner
