#pragma once

#include <QObject>
#include <functional>

namespace zt::app {

// Opens once per process, when the window is first shown (the first frame or the fallback
// timer, whichever comes first). Every start-time task behind the first frame waits here.
class WindowReadyGate : public QObject {
  Q_OBJECT
 public:
  static WindowReadyGate& shared();

  bool isReady() const { return ready_; }
  void open();  // later calls do nothing
  // Runs the task now when open, else once it opens (dropped if `context` goes first).
  void whenReady(QObject* context, std::function<void()> task);

 signals:
  void ready();

 private:
  bool ready_ = false;
};

}  // namespace zt::app
