#include "features/network/services/clipboard.h"

#include "notifications/zm_clipboard.h"

namespace zt::app::network {

void SystemClipboard::copyText(const QString& text) { kit::ZmClipboard::setText(text); }

}  // namespace zt::app::network
