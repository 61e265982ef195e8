#include "window/frame_log.h"

#include <QQuickWindow>
#include <chrono>

#include "window/splash.h"

namespace zt::host {

namespace {

QByteArray monotonicMilliseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return QByteArray::number(std::chrono::duration<double, std::milli>(now).count(), 'f', 1);
}

}  // namespace

FrameLog::FrameLog(QQuickWindow& window, const Splash& splash, std::FILE* out)
    : QObject(&window), out_(out), splashShown_(splash.isShown()) {
  connect(&splash, &Splash::presented, this, [this] { splashShown_ = true; });
  connect(&splash, &Splash::dismissing, this, [this] { splashShown_ = false; });
  // frameSwapped comes from the render thread where there is one: the line is written
  // there, as the frame is shown, not when the main thread gets to it.
  connect(
      &window, &QQuickWindow::frameSwapped, this,
      [this] {
        ++frames_;
        write("frame " + monotonicMilliseconds() + (splashShown_ ? " splash" : " page"));
      },
      Qt::DirectConnection);
}

FrameLog* FrameLog::installWhenAsked(QQuickWindow& window, const Splash& splash) {
  if (!qEnvironmentVariableIsSet(kFrameLogVariable)) return nullptr;
  return new FrameLog(window, splash);
}

void FrameLog::mark(const QString& name) {
  write("mark " + monotonicMilliseconds() + ' ' + name.toUtf8());
}

void FrameLog::write(const QByteArray& line) {
  std::fputs((line + '\n').constData(), out_);
  std::fflush(out_);
}

}  // namespace zt::host
