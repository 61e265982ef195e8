#include "sound/sound_handler.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "channels/channel_args.h"

namespace zt::host {

QString resolveAssetPath(const QString& assetKey, const QStringList& roots) {
  if (assetKey.isEmpty() || QDir::isAbsolutePath(assetKey)) return QString();
  const QStringList parts = assetKey.split(QLatin1Char('/'));
  if (parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral("."))) return QString();
  for (const QString& root : roots) {
    const QString candidate = root + QLatin1Char('/') + assetKey;
    if (QFileInfo(candidate).isFile()) return candidate;
  }
  return QString();
}

QtSoundPlayer::QtSoundPlayer(QStringList roots) : roots_(std::move(roots)) {}

QtSoundPlayer::~QtSoundPlayer() = default;

bool QtSoundPlayer::play(const QString& assetKey) {
  const QString path = resolveAssetPath(assetKey, roots_);
  if (path.isEmpty()) return false;
  const QUrl source = path.startsWith(QLatin1String(":/")) ? QUrl(QStringLiteral("qrc") + path)
                                                           : QUrl::fromLocalFile(path);
  auto effect = std::make_unique<QSoundEffect>();
  effect->setSource(source);
  if (effect->status() == QSoundEffect::Error) return false;
  effect->play();
  cue_ = std::move(effect);
  return true;
}

void SoundHandler::route(const zmkit::MethodCall& call, const zmkit::MethodResult& result) {
  if (call.method != QLatin1String("playAsset")) {
    result.notImplemented();
    return;
  }
  const auto asset = textArg(call.arguments, QStringLiteral("asset"));
  result.success(asset ? player_->play(*asset) : false);
}

}  // namespace zt::host
