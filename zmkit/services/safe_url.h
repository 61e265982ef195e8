#pragma once

#include <QUrl>

namespace zt::kit {

// Whether the application may talk to an address: https anywhere, plain http only on the
// loopback host (127.0.0.0/8, ::1, localhost), which local test servers use.
bool isSecureOrLoopbackUrl(const QUrl& url);

}  // namespace zt::kit
