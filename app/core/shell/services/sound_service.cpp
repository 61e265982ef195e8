#include "core/shell/services/sound_service.h"

#include "services/method_channel.h"

namespace zt::app {

using zmkit::MethodMessenger;
using zmkit::MethodReply;

SoundService& SoundService::instance() {
  static SoundService service;
  return service;
}

QString SoundService::assetOf(SoundEffect effect) {
  static const char* const kFiles[] = {"phase_close", "sequence_close", "clean_done", "attention",
                                       "toast"};
  return QStringLiteral("assets/sounds/%1.wav")
      .arg(QLatin1String(kFiles[static_cast<int>(effect)]));
}

void SoundService::play(SoundEffect effect, bool preview, std::function<void(bool)> done) {
  if (!m_enabled && !preview) {
    if (done) done(false);
    return;
  }
  const QVariantMap arguments{{QStringLiteral("asset"), assetOf(effect)}};
  MethodMessenger::shared().invokeMethod(kChannel, QStringLiteral("playAsset"), arguments,
                                         [done = std::move(done)](const MethodReply& reply) {
                                           if (done)
                                             done(reply.isSuccess() && reply.value.toBool());
                                         });
}

}  // namespace zt::app
