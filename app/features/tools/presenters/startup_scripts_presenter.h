#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "features/tools/presenters/startup_scripts_view.h"
#include "features/tools/presenters/tools_services.h"
#include "features/tools/state/startup_scripts_notifier.h"

namespace zt::app::tools {

// The startup scripts' view record and actions for QML; lives while the dialog is open.
// Failures stand in the view's alert until dismissed.
class StartupScriptsPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::StartupScriptsToolView view READ view NOTIFY changed)

 public:
  StartupScriptsPresenter(const ToolsServices& services, StartupPlaces places,
                          QObject* parent = nullptr);

  StartupScriptsToolView view() const;
  StartupScriptsNotifier& notifier() { return notifier_; }

  Q_INVOKABLE void scan() { notifier_.scan(); }
  // `position` is the job's place in the shown list.
  Q_INVOKABLE void toggle(int position) { notifier_.toggleScript(position); }
  Q_INVOKABLE void setFilter(int filter);
  Q_INVOKABLE void setSearchQuery(const QString& text) { notifier_.setSearchQuery(text); }
  Q_INVOKABLE void clearError() { notifier_.clearError(); }
  Q_INVOKABLE void reveal(const QString& path) { services_.desktop->reveal(path); }

 signals:
  void changed();

 private:
  const ToolsServices& services_;
  StartupScriptsNotifier notifier_;
};

}  // namespace zt::app::tools
