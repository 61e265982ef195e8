#include "core/account/auth_service.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <array>

#include "core/account/http_exchange.h"
#include "core/log/log.h"
#include "core/theme/key_value_store.h"
#include "services/desktop_opener.h"
#include "services/safe_url.h"

namespace zt::app::account {
namespace {

const QString kServiceTag = QStringLiteral("Auth");
const QString kTokenKey = QStringLiteral("auth_jwt_token");
const QString kVerifierKey = QStringLiteral("auth_pkce_code_verifier");
const QString kStateKey = QStringLiteral("auth_oauth_state");
const QString kStateExpiryKey = QStringLiteral("auth_oauth_state_expires_at");
const QString kTokenPresentKey = QStringLiteral("auth_token_present");
const QString kAccountKey = QStringLiteral("auth_user_account");
const QString kRememberKey = QStringLiteral("auth_remember_me");
const QString kTokenExpiryKey = QStringLiteral("auth_token_expires_at");

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

std::optional<QDateTime> dateOf(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  const QDateTime date = QDateTime::fromString(*text, Qt::ISODateWithMs);
  if (!date.isValid()) return std::nullopt;
  return date;
}

// Compares every character, so the time taken does not tell where two states differ.
bool sameInConstantTime(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  char16_t difference = 0;
  for (qsizetype i = 0; i < a.size(); ++i) difference |= a[i].unicode() ^ b[i].unicode();
  return difference == 0;
}

std::optional<QString> textField(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1StringView(key));
  if (!value.isString()) return std::nullopt;
  return value.toString();
}

}  // namespace

bool isAllowedPortal(const QUrl& url) { return kit::isSecureOrLoopbackUrl(url); }

QString randomUrlSafeToken() {
  std::array<quint32, 8> words{};
  QRandomGenerator::system()->fillRange(words.data(), words.size());
  const QByteArray bytes(reinterpret_cast<const char*>(words.data()), sizeof(words));
  return QString::fromLatin1(
      bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString pkceChallenge(const QString& verifier) {
  const QByteArray digest = QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256);
  return QString::fromLatin1(
      digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

AuthService::AuthService(KeyValueStore& preferences,
                         std::shared_ptr<kit::SecureStoreBackend> keyring, Clock clock)
    : preferences_(preferences),
      secure_(std::move(keyring)),
      clock_(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); }),
      base_(kDefaultPortal) {
  if (const auto portal = preferences_.string(kPortalPreferenceKey)) setPlatformUrl(*portal);
}

bool AuthService::setPlatformUrl(const QString& url) {
  const QString trimmed = url.trimmed();
  if (!trimmed.startsWith(QStringLiteral("https://")) &&
      !trimmed.startsWith(QStringLiteral("http://")))
    return false;
  std::optional<QUrl> accepted = acceptedPortalAddress(trimmed);
  if (!accepted) {
    Log::warning(QStringLiteral("Portal address ignored: only https:// is accepted"), kServiceTag);
    return false;
  }
  QUrl parsed = *accepted;
  if (parsed.path().endsWith(QLatin1Char('/'))) parsed.setPath(parsed.path().chopped(1));
  base_ = parsed;
  return true;
}

QNetworkRequest AuthService::request(const QString& path,
                                     const std::optional<QString>& bearer) const {
  QUrl url = base_;
  url.setPath(base_.path() + path);
  QNetworkRequest request(url);
  if (bearer) request.setRawHeader("Authorization", "Bearer " + bearer->toUtf8());
  return request;
}

void AuthService::migrateLegacyToken() {
  if (migrated_) return;
  migrated_ = true;
  const auto legacy = preferences_.string(kTokenKey);
  if (!legacy || legacy->isEmpty()) return;
  if (const auto error = secure_.write(kTokenKey, *legacy)) {
    // Never left in the clear: the session is given up and the user signs in again.
    preferences_.remove(kTokenKey);
    preferences_.setString(kTokenPresentKey, boolText(false));
    Log::warning(QStringLiteral("Token migration failed, the plaintext token was removed: ") +
                     error->toString(),
                 kServiceTag);
    return;
  }
  preferences_.setString(kTokenPresentKey, boolText(true));
  preferences_.remove(kTokenKey);
  Log::info(QStringLiteral("Migrated JWT from plaintext prefs to OS keychain."), kServiceTag);
}

bool AuthService::hasStoredSession() const {
  if (const auto present = preferences_.string(kTokenPresentKey))
    return *present == QStringLiteral("true");
  return preferences_.string(kAccountKey).has_value();
}

void AuthService::initialize() {
  migrateLegacyToken();
  if (!hasStoredSession()) return;
  const auto read = secure_.read(kTokenKey);
  if (!read.ok()) {
    Log::debug(QStringLiteral("Secure storage read failed: ") + read.error->toString(),
               kServiceTag);
    return;
  }
  token_ = read.value;
}

QUrl AuthService::getDesktopAuthUrl() {
  const QString state = randomUrlSafeToken();
  preferences_.setString(kStateKey, state);
  const QDateTime expiry = clock_().addSecs(kStateLifetime.count());
  preferences_.setString(kStateExpiryKey, expiry.toString(Qt::ISODateWithMs));
  const QString verifier = randomUrlSafeToken();
  if (const auto error = secure_.write(kVerifierKey, verifier)) {
    // Without the verifier the callback can never be exchanged: no page is offered.
    Log::warning(QStringLiteral("PKCE verifier not stored: ") + error->toString(), kServiceTag);
    preferences_.remove(kStateKey);
    preferences_.remove(kStateExpiryKey);
    return {};
  }
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("callback"), QStringLiteral("zelmortarvo"));
  query.addQueryItem(QStringLiteral("app"), QStringLiteral("tarvo"));
  query.addQueryItem(QStringLiteral("state"), state);
  query.addQueryItem(QStringLiteral("codeChallenge"), pkceChallenge(verifier));
  QUrl url = base_;
  url.setPath(base_.path() + QStringLiteral("/desktop-auth"));
  url.setQuery(query);
  return url;
}

SignInStart AuthService::launchAuthInBrowser() {
  const QUrl url = getDesktopAuthUrl();
  if (url.isEmpty()) return SignInStart::noKeyring;
  if (!kit::DesktopOpener::current().openUrl(url)) {
    Log::error(QStringLiteral("Error launching auth URL: the browser did not open"), kServiceTag);
    return SignInStart::browserFailed;
  }
  return SignInStart::opened;
}

bool AuthService::validateOauthState(const std::optional<QString>& received) {
  const auto stored = preferences_.string(kStateKey);
  const auto expiry = dateOf(preferences_.string(kStateExpiryKey));
  preferences_.remove(kStateKey);
  preferences_.remove(kStateExpiryKey);
  if (!received || received->isEmpty() || !stored) return false;
  if (!sameInConstantTime(*received, *stored)) return false;
  return !(expiry && clock_() > *expiry);
}

std::optional<QString> AuthService::takeVerifier() {
  const auto read = secure_.read(kVerifierKey);
  secure_.remove(kVerifierKey);
  if (!read.ok() || !read.value || read.value->isEmpty()) return std::nullopt;
  return read.value;
}

void AuthService::exchangePkceCode(const QString& code, Done<std::optional<UserAccount>> done) {
  const auto verifier = takeVerifier();
  if (!verifier) {
    Log::warning(QStringLiteral("PKCE exchange aborted: no stored verifier"), kServiceTag);
    return done(std::nullopt);
  }
  const QJsonObject body{{QStringLiteral("code"), code},
                         {QStringLiteral("codeVerifier"), *verifier}};
  sendJson(network_, "POST", request(QStringLiteral("/api/v1/auth/exchange")), body,
           kTransferTimeout, [this, done](const HttpAnswer& answer) {
             if (answer.failure) {
               Log::error(QStringLiteral("PKCE exchange error: ") + *answer.failure, kServiceTag);
               return done(std::nullopt);
             }
             if (answer.status != 200) {
               // The body may echo the code or a token: only its length is logged.
               Log::warning(QStringLiteral("PKCE exchange failed: ") +
                                QString::number(answer.status) + QStringLiteral(" (body of ") +
                                QString::number(answer.body.size()) + QStringLiteral(" bytes)"),
                            kServiceTag);
               return done(std::nullopt);
             }
             const QJsonObject object = answer.jsonObject().value_or(QJsonObject());
             const auto token = object.contains(QStringLiteral("id_token"))
                                    ? textField(object, "id_token")
                                    : textField(object, "token");
             if (!token || token->isEmpty()) {
               Log::warning(QStringLiteral("PKCE exchange: response missing token"), kServiceTag);
               return done(std::nullopt);
             }
             handleAuthCallback(*token, done);
           });
}

void AuthService::handleAuthCallback(const QString& token, Done<std::optional<UserAccount>> done) {
  fetchUserAccount(token, [this, token, done](std::optional<UserAccount> account) {
    if (account) storeAuthData(token, *account);
    done(account);
  });
}

void AuthService::fetchUserAccount(const QString& token, Done<std::optional<UserAccount>> done) {
  QNetworkRequest get = request(QStringLiteral("/api/account"), token);
  QUrl url = get.url();
  url.setQuery(QStringLiteral("application=ZELMOR_TARVO"));
  get.setUrl(url);
  sendJson(
      network_, "GET", get, std::nullopt, kTransferTimeout, [this, done](const HttpAnswer& answer) {
        if (answer.failure) {
          Log::error(QStringLiteral("Error fetching user account: ") + *answer.failure,
                     kServiceTag);
          return done(std::nullopt);
        }
        if (answer.status != 200) {
          Log::warning(QStringLiteral("Failed to fetch account: ") + QString::number(answer.status),
                       kServiceTag);
          return done(std::nullopt);
        }
        const auto object = answer.jsonObject();
        const auto account = object ? UserAccount::fromJson(*object) : std::nullopt;
        if (!account) {
          Log::error(QStringLiteral("Error fetching user account: the answer is not an account"),
                     kServiceTag);
          return done(std::nullopt);
        }
        cacheAccount(*account);
        done(account);
      });
}

void AuthService::refreshUserAccount(Done<std::optional<UserAccount>> done) {
  if (!isAuthenticated()) return done(std::nullopt);
  fetchUserAccount(*token_, std::move(done));
}

void AuthService::validateToken(Done<TokenStatus> done) {
  if (!isAuthenticated()) return done(TokenStatus::absent);
  sendJson(network_, "GET", request(QStringLiteral("/api/v1/auth/validate"), token_), std::nullopt,
           kTransferTimeout, [this, done](const HttpAnswer& answer) {
             if (answer.status == 200) {
               if (const auto object = answer.jsonObject();
                   object && object->contains(QStringLiteral("expiresAt"))) {
                 setTokenExpiry(textField(*object, "expiresAt"));
               }
               return done(TokenStatus::valid);
             }
             if (answer.status == 401) return done(TokenStatus::expired);
             if (answer.status == 403) return done(TokenStatus::invalid);
             if (answer.failure)
               Log::error(QStringLiteral("Error validating token: ") + *answer.failure,
                          kServiceTag);
             else
               Log::warning(
                   QStringLiteral("Token validation answered ") + QString::number(answer.status),
                   kServiceTag);
             done(isTokenExpiredLocally() ? TokenStatus::expired : TokenStatus::unreachable);
           });
}

void AuthService::refreshToken(Done<std::optional<QString>> done) {
  if (!isAuthenticated()) return done(std::nullopt);
  const QJsonObject body{{QStringLiteral("token"), *token_}};
  sendJson(
      network_, "POST", request(QStringLiteral("/api/v1/auth/refresh")), body, kTransferTimeout,
      [this, done](const HttpAnswer& answer) {
        if (answer.failure) {
          Log::error(QStringLiteral("Error refreshing token: ") + *answer.failure, kServiceTag);
          return done(std::nullopt);
        }
        if (answer.status != 200) {
          Log::warning(QStringLiteral("Token refresh failed: ") + QString::number(answer.status),
                       kServiceTag);
          return done(std::nullopt);
        }
        const QJsonObject object = answer.jsonObject().value_or(QJsonObject());
        const auto token = textField(object, "token");
        if (!token || token->isEmpty()) {
          Log::error(QStringLiteral("Error refreshing token: the answer holds no token"),
                     kServiceTag);
          return done(std::nullopt);
        }
        token_ = *token;
        if (const auto error = secure_.write(kTokenKey, *token)) {
          Log::error(QStringLiteral("Refreshed token not stored: ") + error->toString(),
                     kServiceTag);
          preferences_.setString(kTokenPresentKey, boolText(false));
        }
        setTokenExpiry(textField(object, "expiresAt"));
        Log::info(QStringLiteral("Token refreshed successfully"), kServiceTag);
        fetchUserAccount(*token, [done, token](const std::optional<UserAccount>&) { done(token); });
      });
}

std::optional<UserAccount> AuthService::getStoredUser() const {
  const auto stored = preferences_.string(kAccountKey);
  if (!stored) return std::nullopt;
  const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8());
  const auto account =
      document.isObject() ? UserAccount::fromJson(document.object()) : std::nullopt;
  if (!account)
    Log::error(QStringLiteral("Error parsing stored user: not an account record"), kServiceTag);
  return account;
}

std::optional<QDateTime> AuthService::getTokenExpiry() const {
  return dateOf(preferences_.string(kTokenExpiryKey));
}

bool AuthService::isTokenExpiredLocally() const {
  const auto expiry = getTokenExpiry();
  return expiry && clock_() > *expiry;
}

void AuthService::setTokenExpiry(const std::optional<QString>& text) {
  if (dateOf(text))
    preferences_.setString(kTokenExpiryKey, *text);
  else
    preferences_.remove(kTokenExpiryKey);
}

void AuthService::cacheAccount(const UserAccount& account) {
  preferences_.setString(
      kAccountKey,
      QString::fromUtf8(QJsonDocument(account.toJson()).toJson(QJsonDocument::Compact)));
}

bool AuthService::storeAuthData(const QString& token, const UserAccount& account) {
  token_ = token;
  const auto error = secure_.write(kTokenKey, token);
  if (error)
    Log::error(QStringLiteral("Token not stored, kept for this run only: ") + error->toString(),
               kServiceTag);
  preferences_.setString(kTokenPresentKey, boolText(!error));
  cacheAccount(account);
  preferences_.setString(kRememberKey, boolText(true));
  return !error;
}

void AuthService::clearAuthData() {
  secure_.remove(kTokenKey);
  token_.reset();
  preferences_.setString(kTokenPresentKey, boolText(false));
  for (const QString& key : {kTokenKey, kAccountKey, kRememberKey, kTokenExpiryKey})
    preferences_.remove(key);
}

}  // namespace zt::app::account
