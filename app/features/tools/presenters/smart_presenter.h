#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "features/tools/presenters/smart_tool_view.h"
#include "features/tools/presenters/tools_services.h"
#include "features/tools/state/smart_notifier.h"

namespace zt::app::tools {

// The SMART viewer's view record and actions for QML; made when its dialog opens and
// dropped when it closes, so each opening scans anew.
class SmartPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::SmartToolView view READ view NOTIFY changed)

 public:
  explicit SmartPresenter(const ToolsServices& services, QObject* parent = nullptr);

  SmartToolView view() const;
  SmartNotifier& notifier() { return notifier_; }

  Q_INVOKABLE void scan() { notifier_.scan(); }
  Q_INVOKABLE void selectDrive(int index) { notifier_.selectDrive(index); }
  // The selected drive's figures, coloured by the given theme.
  Q_INVOKABLE QList<zt::app::tools::SmartStatView> stats(QObject* theme) const;

 signals:
  void changed();

 private:
  TarvoPlatform platform_;
  SmartNotifier notifier_;
};

}  // namespace zt::app::tools
