#include "notifications/zm_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zt::kit {

void ZmClipboard::setText(const QString& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

QString ZmClipboard::text() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard ? clipboard->text() : QString();
}

}  // namespace zt::kit
