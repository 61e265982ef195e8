#pragma once

#include <QFuture>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

#include "core/native/native_channels.h"

namespace zt::app::network {

// The host's Wi-Fi readings. None means the host side gave no answer at all (a missing
// channel or a platform error); the production form is the Wi-Fi channel.
class WifiHost {
 public:
  virtual ~WifiHost() = default;
  virtual QFuture<std::optional<QVariantMap>> info() = 0;
  virtual QFuture<std::optional<QVariantList>> scan() = 0;
};

class ChannelWifiHost : public WifiHost {
 public:
  QFuture<std::optional<QVariantMap>> info() override { return channel_.getWifiInfo(); }
  QFuture<std::optional<QVariantList>> scan() override { return channel_.scanNetworks(); }

 private:
  native::WifiChannel channel_;
};

}  // namespace zt::app::network
