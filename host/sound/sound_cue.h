#pragma once

#include <QUrl>

namespace zt::host {

// Plays one sound file at a time, keeping the last started sound alive while it plays. Its
// implementation (Qt Multimedia, with the sound server's client and its codec libraries)
// lives in a module of its own, loaded when the first sound plays: a session that plays no
// sound never maps it.
class SoundCue {
 public:
  virtual ~SoundCue() = default;
  // True when playback started; false when the file cannot be played.
  virtual bool play(const QUrl& source) = 0;
};

// The module's file name and the C entry that makes its SoundCue (owned by the caller).
inline constexpr char kSoundModuleFileName[] = "libzt_host_sound.so";
inline constexpr char kSoundModuleEntry[] = "zt_host_make_sound_cue";
using MakeSoundCue = SoundCue* (*)();

}  // namespace zt::host
