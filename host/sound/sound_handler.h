#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "services/method_channel.h"

namespace zt::host {

class SoundCue;

// Plays a sound asset of the user interface. Used on the main thread.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // True when playback started; false when the asset is missing or cannot be played.
  virtual bool play(const QString& assetKey) = 0;
};

// Where an asset key such as "assets/sounds/toast.wav" lives: the first of `roots` that
// holds it (resource roots such as ":/App" or folders). Keys that are absolute or climb
// out with ".." resolve to nothing.
QString resolveAssetPath(const QString& assetKey, const QStringList& roots);

// Qt Multimedia playback through the sound module (see SoundCue), loaded by the first sound
// whose asset exists; keeps the last started sound alive while it plays. Without the module
// no sound plays and play() says so.
class QtSoundPlayer final : public SoundPlayer {
 public:
  explicit QtSoundPlayer(QStringList roots = {QStringLiteral(":/App"), QStringLiteral(":/ZmKit")});
  ~QtSoundPlayer() override;
  bool play(const QString& assetKey) override;

 private:
  QStringList roots_;
  std::unique_ptr<SoundCue> cue_;
  bool moduleMissing_ = false;
};

// Where the sound module may lie for an executable in `executableFolder`: beside it, or in
// our libraries' folder, lib/zelmor-tarvo beside its own (installed, and in a build tree,
// whose lib/zelmor-tarvo leads back to its lib/).
QStringList soundModuleCandidates(const QString& executableFolder);

// The "zelmor_tarvo/sound" channel: "playAsset" {asset: text} → bool.
class SoundHandler {
 public:
  explicit SoundHandler(std::shared_ptr<SoundPlayer> player) : player_(std::move(player)) {}
  void route(const zmkit::MethodCall& call, const zmkit::MethodResult& result);

 private:
  std::shared_ptr<SoundPlayer> player_;
};

}  // namespace zt::host
