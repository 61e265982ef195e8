#pragma once

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/account/portal_address.h"
#include "core/account/user_account.h"
#include "services/secure_store.h"

namespace zt::app {
class KeyValueStore;
}

namespace zt::app::account {

// `unreachable`: the service gave no verdict (network down, time-out, 5xx, 429 or another
// status that says nothing about the token); the session is kept.
enum class TokenStatus { valid, expired, invalid, absent, unreachable };

// How starting a sign-in went. `noKeyring`: the keyring refused the PKCE verifier, without
// which the answer could never be exchanged, so no browser was opened.
enum class SignInStart { opened, noKeyring, browserFailed };

// Sign-in with the account service: PKCE in the system browser, the token in the keyring,
// the account cached in the preference store. Every call ends on the event loop; none
// fails its caller.
class AuthService {
 public:
  using Clock = std::function<QDateTime()>;
  template <typename T>
  using Done = std::function<void(T)>;

  static inline const QString kDefaultPortal = zt::app::kDefaultPortal;
  static constexpr std::chrono::seconds kStateLifetime{600};
  static constexpr std::chrono::seconds kTransferTimeout{30};

  AuthService(KeyValueStore& preferences, std::shared_ptr<kit::SecureStoreBackend> keyring,
              Clock clock = {});

  // Takes an https:// address, or http:// on the loopback host; ignores anything else.
  bool setPlatformUrl(const QString& url);
  const QUrl& baseUrl() const { return base_; }

  void initialize();
  // Starts a sign-in: a fresh state, its expiry and a PKCE verifier; the page to open. An
  // empty address when the keyring does not keep the verifier.
  QUrl getDesktopAuthUrl();
  SignInStart launchAuthInBrowser();
  // Checks a callback's state against the stored one and consumes the stored one.
  bool validateOauthState(const std::optional<QString>& received);

  void exchangePkceCode(const QString& code, Done<std::optional<UserAccount>> done);
  void handleAuthCallback(const QString& token, Done<std::optional<UserAccount>> done);
  void validateToken(Done<TokenStatus> done);
  void refreshToken(Done<std::optional<QString>> done);
  void fetchUserAccount(const QString& token, Done<std::optional<UserAccount>> done);
  void refreshUserAccount(Done<std::optional<UserAccount>> done);

  std::optional<UserAccount> getStoredUser() const;
  bool isAuthenticated() const { return token_ && !token_->isEmpty(); }
  std::optional<QString> getToken() const { return token_; }
  std::optional<QDateTime> getTokenExpiry() const;
  bool isTokenExpiredLocally() const;
  bool hasStoredSession() const;
  // False when the keyring refused the token: it is then held for this run only.
  bool storeAuthData(const QString& token, const UserAccount& account);
  void clearAuthData();

 private:
  void migrateLegacyToken();
  void setTokenExpiry(const std::optional<QString>& text);
  void cacheAccount(const UserAccount& account);
  QNetworkRequest request(const QString& path,
                          const std::optional<QString>& bearer = std::nullopt) const;
  std::optional<QString> takeVerifier();

  KeyValueStore& preferences_;
  kit::KeychainServiceMigratingStorage secure_;
  Clock clock_;
  QNetworkAccessManager network_;
  QUrl base_;
  std::optional<QString> token_;
  bool migrated_ = false;
};

// Whether a portal address may be used: https://, or http:// on the loopback host.
bool isAllowedPortal(const QUrl& url);
// 32 random bytes in unpadded URL-safe Base64.
QString randomUrlSafeToken();
QString pkceChallenge(const QString& verifier);

}  // namespace zt::app::account
