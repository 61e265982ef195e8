#pragma once

#include <QFuture>
#include <QVariantList>

#include "core/native/native_channels.h"

namespace zt::app::monitor {

// The host's list of applications without a visible window, and its quit and activate
// requests. The production form is the background-applications channel; tests hand in a
// fake.
class BackgroundAppsHost {
 public:
  virtual ~BackgroundAppsHost() = default;
  virtual QFuture<QVariantList> list() = 0;
  virtual QFuture<bool> quit(qint64 pid, bool force) = 0;
  virtual QFuture<bool> activate(qint64 pid) = 0;
};

class ChannelBackgroundAppsHost : public BackgroundAppsHost {
 public:
  QFuture<QVariantList> list() override { return channel_.getBackgroundApps(); }
  QFuture<bool> quit(qint64 pid, bool force) override { return channel_.quitApp(pid, force); }
  QFuture<bool> activate(qint64 pid) override { return channel_.activateApp(pid); }

 private:
  native::BackgroundAppsChannel channel_;
};

}  // namespace zt::app::monitor
