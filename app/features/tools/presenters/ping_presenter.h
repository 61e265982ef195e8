#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "features/tools/presenters/ping_tool_view.h"
#include "features/tools/state/ping_notifier.h"

namespace zt::app::tools {

// The ping tool's view record and actions for QML; lives while its dialog is open, and
// closing it ends a running command. Holds the count chosen for the next run.
class PingPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::PingToolView view READ view NOTIFY changed)

 public:
  PingPresenter(StreamedProcessFactory processes, TarvoPlatform platform,
                QObject* parent = nullptr);

  PingToolView view() const;
  PingNotifier& notifier() { return notifier_; }

  // Stops a run, or starts one for the trimmed field text with the chosen count.
  Q_INVOKABLE void startStop(const QString& hostText);
  Q_INVOKABLE void chooseCount(int count);
  // Takes a recent host into the state without starting a run.
  Q_INVOKABLE void selectHost(const QString& host) { notifier_.setHost(host); }
  Q_INVOKABLE void reset() { notifier_.reset(); }

 signals:
  void changed();

 private:
  PingNotifier notifier_;
  int count_ = 0;
};

}  // namespace zt::app::tools
