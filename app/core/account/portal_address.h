#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace zt::app {

// The maker's portal: the base address of the account and update services and of the
// download page. The preference overrides it (nothing in the application writes it).
inline const QString kPortalPreferenceKey = QStringLiteral("zelmor_portal_url");
inline const QString kDefaultPortal = QStringLiteral("https://account.zelmortarvo.com");

// The address a portal text names, when it may be used: https://, or http:// on the
// loopback host.
std::optional<QUrl> acceptedPortalAddress(const QString& text);

}  // namespace zt::app
