#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

#include "core/account/auth_service.h"
#include "core/account/user_account.h"

namespace zt::app::deep_link {
class DeepLinkService;
}

namespace zt::app::account {

// The sign-in state the interface watches.
class AuthNotifier : public QObject {
  Q_OBJECT
 public:
  AuthNotifier(AuthService& service, deep_link::DeepLinkService& links,
               std::chrono::milliseconds stateLifetime = AuthService::kStateLifetime,
               QObject* parent = nullptr);

  const AuthState& state() const { return state_; }

  void initialize(const std::optional<QUrl>& initialLink = std::nullopt);
  // Opens the sign-in page; false when it did not open (no keyring for the sign-in, or no
  // browser).
  bool startLogin();
  void handleAuthCallback(const QString& token, std::function<void(bool)> done = {});
  void refreshUser();
  void logout();

 signals:
  void stateChanged();

 private:
  void publish(AuthState state);
  void onCode(const QString& code, const std::optional<QString>& state);
  void onToken(const QString& token, const std::optional<QString>& state);
  void validateInBackground();
  void rejectState(const QString& line);

  AuthService& service_;
  deep_link::DeepLinkService& links_;
  QTimer abandoned_;
  AuthState state_;
};

}  // namespace zt::app::account
