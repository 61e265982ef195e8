// The sound module: Qt Multimedia playback behind SoundCue, loaded by the host's sound
// player when the first sound plays.
#include <QSoundEffect>
#include <memory>

#include "sound/sound_cue.h"

namespace zt::host {
namespace {

class MultimediaSoundCue final : public SoundCue {
 public:
  bool play(const QUrl& source) override {
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(source);
    if (effect->status() == QSoundEffect::Error) return false;
    effect->play();
    cue_ = std::move(effect);
    return true;
  }

 private:
  std::unique_ptr<QSoundEffect> cue_;
};

}  // namespace
}  // namespace zt::host

extern "C" Q_DECL_EXPORT zt::host::SoundCue* zt_host_make_sound_cue() {
  return new zt::host::MultimediaSoundCue;
}
