#include "sound/sound_handler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QUrl>

#include "channels/channel_args.h"
#include "sound/sound_cue.h"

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

QStringList soundModuleCandidates(const QString& executableFolder) {
  const QDir folder(executableFolder);
  const QString name = QString::fromLatin1(kSoundModuleFileName);
  return {QDir::cleanPath(folder.filePath(name)),
          QDir::cleanPath(folder.filePath(QStringLiteral("../lib/zelmor-tarvo/") + name))};
}

namespace {

// The sound module's player, or null (with the reason logged) when no candidate loads.
std::unique_ptr<SoundCue> loadSoundCue() {
  QStringList failures;
  for (const QString& path : soundModuleCandidates(QCoreApplication::applicationDirPath())) {
    if (!QFileInfo::exists(path)) continue;
    QLibrary module(path);  // stays loaded: a QLibrary unloads only when asked to
    const auto make = reinterpret_cast<MakeSoundCue>(module.resolve(kSoundModuleEntry));
    if (make != nullptr) return std::unique_ptr<SoundCue>(make());
    failures << module.errorString();
  }
  qWarning().noquote() << QStringLiteral("No sound plays: the sound module %1 %2")
                              .arg(QString::fromLatin1(kSoundModuleFileName),
                                   failures.isEmpty()
                                       ? QStringLiteral("is not beside the application")
                                       : QStringLiteral("does not load (%1)")
                                             .arg(failures.join(QStringLiteral("; "))));
  return nullptr;
}

}  // namespace

QtSoundPlayer::QtSoundPlayer(QStringList roots) : roots_(std::move(roots)) {}

QtSoundPlayer::~QtSoundPlayer() = default;

bool QtSoundPlayer::play(const QString& assetKey) {
  const QString path = resolveAssetPath(assetKey, roots_);
  if (path.isEmpty()) return false;
  if (!cue_ && !moduleMissing_) {
    cue_ = loadSoundCue();
    moduleMissing_ = !cue_;
  }
  if (!cue_) return false;
  const QUrl source = path.startsWith(QLatin1String(":/")) ? QUrl(QStringLiteral("qrc") + path)
                                                           : QUrl::fromLocalFile(path);
  return cue_->play(source);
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
