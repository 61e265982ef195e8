#pragma once

#include <QString>

namespace zt::app::account {

// The sign-in errors the account state carries, in English as the log reads them; the
// account panel shows each in the user's language.
inline const QString kAuthStateMismatch =
    QStringLiteral("Sign-in failed: state mismatch (possible CSRF attempt). Please retry.");
inline const QString kAuthExpired =
    QStringLiteral("Your session has expired. Please sign in again.");
inline const QString kAuthBrowserFailed =
    QStringLiteral("Failed to open browser for authentication");
inline const QString kAuthNoKeyring =
    QStringLiteral("Sign-in needs a keyring (Secret Service) to keep the session; none answered");
inline const QString kAuthExchangeRejected =
    QStringLiteral("Sign-in failed: code exchange rejected. Please retry.");
inline const QString kAuthNoUser = QStringLiteral("Failed to authenticate. Please try again.");

}  // namespace zt::app::account
