#include "core/native/native_channels.h"

#include "core/native/channel_call.h"

namespace zt::app::native {
namespace {

ChannelAnswers<QVariantList> listAnswers() {
  return {answerMapList, QVariantList{}, QVariantList{}, {}};
}

ChannelAnswers<QVariantMap> resultAnswers() {
  return {answerMap, noAnswerResultMap(), missingChannelResultMap(), {}};
}

ChannelAnswers<bool> boolAnswers() {
  return {[](const QVariant& value) { return value.typeId() == QMetaType::Bool && value.toBool(); },
          false,
          false,
          {}};
}

}  // namespace

QVariantMap noAnswerResultMap() {
  return {{QStringLiteral("success"), false},
          {QStringLiteral("code"), QStringLiteral("noResponse")},
          {QStringLiteral("message"), QStringLiteral("No response from platform")}};
}

QVariantMap missingChannelResultMap() {
  return {{QStringLiteral("success"), false},
          {QStringLiteral("code"), QStringLiteral("notAvailable")},
          {QStringLiteral("message"), QStringLiteral("Not available on this platform")}};
}

QVariantMap answerMap(const QVariant& value) {
  if (value.typeId() != QMetaType::QVariantMap) {
    throw ChannelTypeError(QStringLiteral("expected a map, got ") +
                           QString::fromLatin1(value.typeName()));
  }
  return zmkit::copyCodecValue(value).toMap();
}

QVariantList answerMapList(const QVariant& value) {
  if (value.typeId() != QMetaType::QVariantList) {
    throw ChannelTypeError(QStringLiteral("expected a list, got ") +
                           QString::fromLatin1(value.typeName()));
  }
  QVariantList list;
  for (const QVariant& element : value.toList()) list.append(answerMap(element));
  return list;
}

QFuture<QVariantList> DiskUtilityChannel::listDisks() const {
  return callChannel(*messenger_, kDiskUtilityChannel, QStringLiteral("listDisks"), {},
                     listAnswers());
}

QFuture<QVariantMap> DiskUtilityChannel::deviceAction(const QString& method,
                                                      const QString& deviceNode) const {
  return callChannel(*messenger_, kDiskUtilityChannel, method,
                     QVariantMap{{QStringLiteral("deviceNode"), deviceNode}}, resultAnswers());
}

QFuture<QVariantMap> DiskUtilityChannel::mountVolume(const QString& deviceNode) const {
  return deviceAction(QStringLiteral("mountVolume"), deviceNode);
}

QFuture<QVariantMap> DiskUtilityChannel::unmountVolume(const QString& deviceNode) const {
  return deviceAction(QStringLiteral("unmountVolume"), deviceNode);
}

QFuture<QVariantMap> DiskUtilityChannel::ejectDisk(const QString& deviceNode) const {
  return deviceAction(QStringLiteral("ejectDisk"), deviceNode);
}

QFuture<QVariantMap> DiskUtilityChannel::wipeFreeSpace(const QString& mountPoint, int level) const {
  return callChannel(
      *messenger_, kDiskUtilityChannel, QStringLiteral("wipeFreeSpace"),
      QVariantMap{{QStringLiteral("mountPoint"), mountPoint}, {QStringLiteral("level"), level}},
      resultAnswers());
}

QFuture<QVariantList> BackgroundAppsChannel::getBackgroundApps() const {
  return callChannel(*messenger_, kBackgroundAppsChannel, QStringLiteral("getBackgroundApps"), {},
                     listAnswers());
}

QFuture<bool> BackgroundAppsChannel::quitApp(qint64 pid, bool force) const {
  return callChannel(*messenger_, kBackgroundAppsChannel, QStringLiteral("quitApp"),
                     QVariantMap{{QStringLiteral("pid"), pid}, {QStringLiteral("force"), force}},
                     boolAnswers());
}

QFuture<bool> BackgroundAppsChannel::activateApp(qint64 pid) const {
  return callChannel(*messenger_, kBackgroundAppsChannel, QStringLiteral("activateApp"),
                     QVariantMap{{QStringLiteral("pid"), pid}}, boolAnswers());
}

namespace {

// A platform error is no answer, except a missing tool, which the caller must tell apart
// from "nothing there".
template <typename Answer>
Answer noneUnlessToolMissing(const PlatformError& error) {
  if (error.code() == kCommandNotFound) throw error;
  return std::nullopt;
}

}  // namespace

QFuture<std::optional<QVariantList>> WifiChannel::scanNetworks() const {
  using Answer = std::optional<QVariantList>;
  return callChannel<Answer>(
      *messenger_, kWifiChannel, QStringLiteral("scanNetworks"), {},
      {[](const QVariant& value) -> Answer { return answerMapList(value); }, Answer{QVariantList{}},
       std::nullopt, &noneUnlessToolMissing<Answer>});
}

QFuture<std::optional<QVariantMap>> WifiChannel::getWifiInfo() const {
  using Answer = std::optional<QVariantMap>;
  return callChannel<Answer>(*messenger_, kWifiChannel, QStringLiteral("getWifiInfo"), {},
                             {[](const QVariant& value) -> Answer { return answerMap(value); },
                              std::nullopt, std::nullopt, &noneUnlessToolMissing<Answer>});
}

QFuture<QVariantMap> PrivilegedActionChannel::runAction(const QString& actionId) const {
  return callChannel(*messenger_, kMaintenanceChannel, QStringLiteral("runAction"),
                     QVariantMap{{QStringLiteral("actionId"), actionId}}, resultAnswers());
}

QFuture<QVariantMap> PrivilegedActionChannel::checkActions() const {
  // No answer, no channel or a failure: nothing is known to be refused, the runs will tell.
  return callChannel(*messenger_, kMaintenanceChannel, QStringLiteral("checkActions"), {},
                     ChannelAnswers<QVariantMap>{
                         answerMap, {}, {}, [](const PlatformError&) { return QVariantMap(); }});
}

}  // namespace zt::app::native
