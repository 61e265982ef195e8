// The sound module: Qt Multimedia playback behind SoundCue, loaded by the host's sound
// player when the first sound plays.
#include <QCoreApplication>
#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <memory>

#include "sound/sound_cue.h"

namespace zt::host {
namespace {

// Qt Multimedia decodes sounds on a loader thread of a process-wide cache. Should the
// process exit while a decode is under way, the cache's exit-time destructor waits for that
// thread while holding the lock the thread needs, and the process never ends. So a cue
// outlives its last sound's loading, for a short while at most.
void waitWhileLoading(QSoundEffect& effect) {
  if (effect.status() != QSoundEffect::Loading || !QCoreApplication::instance()) return;
  QEventLoop loop;
  QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
    if (effect.status() != QSoundEffect::Loading) loop.quit();
  });
  QTimer::singleShot(2000, &loop, &QEventLoop::quit);
  loop.exec();
}

class MultimediaSoundCue final : public SoundCue {
 public:
  ~MultimediaSoundCue() override {
    if (cue_) waitWhileLoading(*cue_);
  }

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
