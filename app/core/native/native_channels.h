#pragma once

#include <QFuture>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

#include "services/method_channel.h"

namespace zt::app::native {

// Clients of the host's native channels. A missing native side never fails a call: a
// channel without a handler and an empty answer give the answers listed per operation.
// Platform errors reach the caller as a `PlatformError` in the future, except on Wi-Fi.
// Keys of the disk, application and network maps are the host's and pass through as is.

class DiskUtilityChannel {
 public:
  explicit DiskUtilityChannel(zmkit::MethodMessenger& messenger = zmkit::MethodMessenger::shared())
      : messenger_(&messenger) {}
  QFuture<QVariantList> listDisks() const;
  QFuture<QVariantMap> mountVolume(const QString& deviceNode) const;
  QFuture<QVariantMap> unmountVolume(const QString& deviceNode) const;
  QFuture<QVariantMap> ejectDisk(const QString& deviceNode) const;
  // `level`: the free-space erase level the user chose, 0 (zero fill) to 3 (Gutmann).
  QFuture<QVariantMap> wipeFreeSpace(const QString& mountPoint, int level) const;

 private:
  QFuture<QVariantMap> deviceAction(const QString& method, const QString& deviceNode) const;
  zmkit::MethodMessenger* messenger_;
};

class BackgroundAppsChannel {
 public:
  explicit BackgroundAppsChannel(
      zmkit::MethodMessenger& messenger = zmkit::MethodMessenger::shared())
      : messenger_(&messenger) {}
  QFuture<QVariantList> getBackgroundApps() const;
  QFuture<bool> quitApp(qint64 pid, bool force) const;
  QFuture<bool> activateApp(qint64 pid) const;

 private:
  zmkit::MethodMessenger* messenger_;
};

class WifiChannel {
 public:
  explicit WifiChannel(zmkit::MethodMessenger& messenger = zmkit::MethodMessenger::shared())
      : messenger_(&messenger) {}
  // Nothing answered gives an empty list; a missing channel or an error gives none. A tool
  // the host reads with that is not installed fails the call with the host's
  // PlatformError (code kCommandNotFound, details the program).
  QFuture<std::optional<QVariantList>> scanNetworks() const;
  QFuture<std::optional<QVariantMap>> getWifiInfo() const;

 private:
  zmkit::MethodMessenger* messenger_;
};

class PrivilegedActionChannel {
 public:
  explicit PrivilegedActionChannel(
      zmkit::MethodMessenger& messenger = zmkit::MethodMessenger::shared())
      : messenger_(&messenger) {}
  QFuture<QVariantMap> runAction(const QString& actionId) const;
  // The result map of every action that cannot run here, by action id.
  QFuture<QVariantMap> checkActions() const;

 private:
  zmkit::MethodMessenger* messenger_;
};

inline const QString kDiskUtilityChannel = QStringLiteral("zelmor_tarvo/disk_utility");
inline const QString kBackgroundAppsChannel = QStringLiteral("zelmor_tarvo/background_apps");
inline const QString kWifiChannel = QStringLiteral("zelmor_tarvo/wifi");
inline const QString kMaintenanceChannel = QStringLiteral("zelmor_tarvo/maintenance");

// The code of a host's answer when a program it needs is not installed; the maintenance
// results carry the program as "arg", a channel error as its details.
inline const QString kCommandNotFound = QStringLiteral("commandNotFound");

// The result maps the clients make themselves.
QVariantMap noAnswerResultMap();
QVariantMap missingChannelResultMap();

// A new map with text keys; throws ChannelTypeError when the value is not a map.
QVariantMap answerMap(const QVariant& value);
// A new list of new maps; throws ChannelTypeError when the value is not a list or an
// element is not a map.
QVariantList answerMapList(const QVariant& value);

}  // namespace zt::app::native
