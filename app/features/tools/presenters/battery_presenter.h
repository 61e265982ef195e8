#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "features/tools/presenters/battery_tool_view.h"
#include "features/tools/presenters/tools_services.h"
#include "features/tools/state/battery_report_notifier.h"

namespace zt::app::tools {

// The battery report's view record and its reload for QML; made when its dialog opens and
// dropped when it closes.
class BatteryPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::BatteryToolView view READ view NOTIFY changed)

 public:
  explicit BatteryPresenter(const ToolsServices& services, QObject* parent = nullptr);

  BatteryToolView view() const;
  BatteryReportNotifier& notifier() { return notifier_; }

  Q_INVOKABLE void load() { notifier_.loadReport(); }

 signals:
  void changed();

 private:
  BatteryReportNotifier notifier_;
};

}  // namespace zt::app::tools
