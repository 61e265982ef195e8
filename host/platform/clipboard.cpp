#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaObject>
#include <QThread>

namespace zt::host {

void QtClipboard::clear() {
  auto* application = QGuiApplication::instance();
  if (!application) return;
  auto clearNow = [] {
    if (auto* clipboard = QGuiApplication::clipboard()) clipboard->clear();
  };
  if (QThread::currentThread() == application->thread()) {
    clearNow();
  } else {
    QMetaObject::invokeMethod(application, clearNow, Qt::BlockingQueuedConnection);
  }
}

}  // namespace zt::host
