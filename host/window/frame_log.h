#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdio>

class QQuickWindow;

namespace zt::host {

class Splash;

// The name of the debug switch that turns the frame log on.
inline constexpr const char* kFrameLogVariable = "ZELMOR_TARVO_FRAME_LOG";

// A debug switch for measuring start-up and idle cost: every frame the window shows is
// written as one line, "frame <ms> splash" while the splash is up and "frame <ms> page"
// once it is going, and named moments of the start as "mark <ms> <name>". The times are
// the monotonic clock's, in milliseconds, so a bench can compare them with its own.
class FrameLog : public QObject {
  Q_OBJECT
 public:
  FrameLog(QQuickWindow& window, const Splash& splash, std::FILE* out = stderr);

  // The log of the window when the switch is set in the environment, else none.
  static FrameLog* installWhenAsked(QQuickWindow& window, const Splash& splash);

  void mark(const QString& name);
  int frames() const { return frames_.load(); }

 private:
  void write(const QByteArray& line);

  std::FILE* out_;
  std::atomic<int> frames_ = 0;
  std::atomic<bool> splashShown_ = false;
};

}  // namespace zt::host
