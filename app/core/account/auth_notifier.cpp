#include "core/account/auth_notifier.h"

#include <QPointer>

#include "core/account/auth_errors.h"
#include "core/deep_link/deep_link_service.h"
#include "core/log/log.h"

namespace zt::app::account {
namespace {

const QString kTag = QStringLiteral("Auth");

}  // namespace

AuthNotifier::AuthNotifier(AuthService& service, deep_link::DeepLinkService& links,
                           std::chrono::milliseconds stateLifetime, QObject* parent)
    : QObject(parent), service_(service), links_(links) {
  abandoned_.setSingleShot(true);
  abandoned_.setInterval(stateLifetime);
  // The browser never called back: once the state has expired no callback can succeed.
  connect(&abandoned_, &QTimer::timeout, this, [this] {
    if (!state_.awaitingBrowser) return;
    AuthState next = state_;
    next.isLoading = false;
    next.awaitingBrowser = false;
    publish(next);
  });
}

void AuthNotifier::publish(AuthState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void AuthNotifier::initialize(const std::optional<QUrl>& initialLink) {
  if (state_.isInitialized) return;
  AuthState loading = state_;
  loading.isLoading = true;
  publish(loading);
  service_.initialize();
  links_.setCodeHandler(
      [this](const QString& code, const std::optional<QString>& state) { onCode(code, state); });
  links_.setTokenHandler(
      [this](const QString& token, const std::optional<QString>& state) { onToken(token, state); });
  links_.initialize(initialLink);
  AuthState ready = state_;
  ready.isInitialized = true;
  ready.isLoading = false;
  // A callback handled just above may already have signed the user in.
  ready.isAuthenticated = ready.isAuthenticated || service_.isAuthenticated();
  if (!ready.user) ready.user = service_.getStoredUser();
  publish(ready);
  if (ready.isAuthenticated) validateInBackground();
}

void AuthNotifier::validateInBackground() {
  QPointer<AuthNotifier> self(this);
  service_.validateToken([self](TokenStatus status) {
    if (!self) return;
    AuthService& service = self->service_;
    switch (status) {
      case TokenStatus::valid:
        service.refreshUserAccount([self](const std::optional<UserAccount>& account) {
          if (!self || !account) return;
          AuthState next = self->state_;
          next.user = account;
          self->publish(next);
        });
        return;
      case TokenStatus::expired:
        service.refreshToken([self](const std::optional<QString>& token) {
          if (!self) return;
          AuthState next = self->state_;
          if (!token) {
            next.isAuthExpired = true;
            next.error = kAuthExpired;
          } else {
            next.isAuthenticated = true;
            next.isAuthExpired = false;
            next.user = self->service_.getStoredUser();
            next.error.reset();
          }
          self->publish(next);
        });
        return;
      case TokenStatus::invalid:
      case TokenStatus::absent: {
        service.clearAuthData();
        AuthState next = self->state_;
        next.isAuthenticated = false;
        next.user.reset();
        next.error.reset();
        self->publish(next);
        return;
      }
      case TokenStatus::unreachable:
        return;  // no verdict: the session stays as it is
    }
  });
}

bool AuthNotifier::startLogin() {
  AuthState loading = state_;
  loading.isLoading = true;
  loading.error.reset();
  loading.needsKeyring = false;
  publish(loading);
  const SignInStart start = service_.launchAuthInBrowser();
  if (start != SignInStart::opened) {
    const bool noKeyring = start == SignInStart::noKeyring;
    Log::error(noKeyring ? kAuthNoKeyring : kAuthBrowserFailed, kTag);
    AuthState failed = state_;
    failed.isLoading = false;
    failed.error = noKeyring ? kAuthNoKeyring : kAuthBrowserFailed;
    failed.needsKeyring = noKeyring;
    failed.awaitingBrowser = false;
    publish(failed);
    return false;
  }
  AuthState waiting = state_;
  waiting.awaitingBrowser = true;
  publish(waiting);
  abandoned_.start();
  return true;
}

// A callback that does not belong to the sign-in in progress ends it: the stored state was
// used up by the check, so no later callback of that attempt can succeed either.
void AuthNotifier::rejectState(const QString& line) {
  Log::warning(line, kTag);
  abandoned_.stop();
  AuthState next = state_;
  next.error = kAuthStateMismatch;
  next.isLoading = false;
  next.awaitingBrowser = false;
  publish(next);
}

void AuthNotifier::onCode(const QString& code, const std::optional<QString>& state) {
  if (!service_.validateOauthState(state)) {
    return rejectState(
        QStringLiteral("Auth callback rejected: OAuth state mismatch or expired (PKCE)"));
  }
  abandoned_.stop();
  AuthState loading = state_;
  loading.isLoading = true;
  loading.awaitingBrowser = false;
  loading.error.reset();
  publish(loading);
  QPointer<AuthNotifier> self(this);
  service_.exchangePkceCode(code, [self](const std::optional<UserAccount>& account) {
    if (!self) return;
    AuthState next = self->state_;
    next.isLoading = false;
    if (!account) {
      next.error = kAuthExchangeRejected;
    } else {
      Log::info(QStringLiteral("PKCE exchange successful: user authenticated"), kTag);
      next.isAuthenticated = true;
      next.isAuthExpired = false;
      next.user = account;
    }
    self->publish(next);
  });
}

void AuthNotifier::onToken(const QString& token, const std::optional<QString>& state) {
  if (!service_.validateOauthState(state)) {
    return rejectState(QStringLiteral("Auth callback rejected: OAuth state mismatch or expired"));
  }
  abandoned_.stop();
  handleAuthCallback(token);
}

void AuthNotifier::handleAuthCallback(const QString& token, std::function<void(bool)> done) {
  AuthState loading = state_;
  loading.isLoading = true;
  loading.awaitingBrowser = false;
  loading.error.reset();
  publish(loading);
  QPointer<AuthNotifier> self(this);
  service_.handleAuthCallback(token, [self, done](const std::optional<UserAccount>& account) {
    if (!self) return;
    AuthState next = self->state_;
    next.isLoading = false;
    if (!account) {
      Log::warning(QStringLiteral("Auth callback returned no user"), kTag);
      next.error = kAuthNoUser;
    } else {
      Log::info(QStringLiteral("User authenticated successfully"), kTag);
      next.isAuthenticated = true;
      next.isAuthExpired = false;
      next.user = account;
    }
    self->publish(next);
    if (done) done(account.has_value());
  });
}

void AuthNotifier::refreshUser() {
  if (!state_.isAuthenticated) return;
  QPointer<AuthNotifier> self(this);
  service_.refreshUserAccount([self](const std::optional<UserAccount>& account) {
    if (!self || !account) return;
    AuthState next = self->state_;
    next.user = account;
    self->publish(next);
  });
}

void AuthNotifier::logout() {
  AuthState loading = state_;
  loading.isLoading = true;
  publish(loading);
  service_.clearAuthData();
  Log::info(QStringLiteral("User logged out"), kTag);
  AuthState out;
  out.isInitialized = state_.isInitialized;
  publish(out);
}

}  // namespace zt::app::account
