#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>

#include "features/tools/presenters/speed_tool_view.h"
#include "features/tools/state/speed_test_notifier.h"

namespace zt::app::tools {

// The speed test's view record and actions for QML; lives while its dialog is open, and
// closing it stops a run.
class SpeedPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::SpeedToolView view READ view NOTIFY changed)

 public:
  SpeedPresenter(std::shared_ptr<SpeedTestHttp> http, QUrl base, QObject* parent = nullptr);

  SpeedToolView view() const;
  SpeedTestNotifier& notifier() { return notifier_; }

  Q_INVOKABLE void run() { notifier_.runTest(); }
  Q_INVOKABLE void cancel() { notifier_.cancel(); }

 signals:
  void changed();

 private:
  SpeedTestNotifier notifier_;
};

}  // namespace zt::app::tools
