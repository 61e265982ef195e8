#pragma once

#include <QString>
#include <functional>

namespace zt::app {

// The five interface sounds, in order.
enum class SoundEffect { phaseClose, sequenceClose, cleanDone, attention, toast };

// Plays the interface sounds through the host's sound channel. The switch follows the
// sound-effects preference and is off until the start sequence sets it.
class SoundService {
 public:
  static inline const QString kChannel = QStringLiteral("zelmor_tarvo/sound");

  static SoundService& instance();

  // The asset path of an effect, "assets/sounds/<file>.wav".
  static QString assetOf(SoundEffect effect);

  bool enabled() const { return m_enabled; }
  // Follows the sound-effects preference.
  void syncFromPreferences(bool soundEffects) { m_enabled = soundEffects; }
  // Plays an effect; `done` gets whether the host played it (false on any failure and,
  // without a call, when the switch is off and this is no preview).
  void play(SoundEffect effect, bool preview = false, std::function<void(bool)> done = {});

 private:
  bool m_enabled = false;
};

}  // namespace zt::app
