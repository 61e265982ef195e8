#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace zt::app::account {

// The account of the signed-in user as the account service describes it. Two accounts are
// the same when login and e-mail agree.
struct UserAccount {
  QString login;
  QString email;
  std::optional<QString> firstName;
  std::optional<QString> lastName;
  std::optional<QString> imageUrl;
  bool activated = false;
  QStringList authorities;
  QString langKey = QStringLiteral("en");

  // Refuses an object without a text "login" and "email".
  static std::optional<UserAccount> fromJson(const QJsonObject& object);
  QJsonObject toJson() const;

  bool operator==(const UserAccount& other) const {
    return login == other.login && email == other.email;
  }
};

struct AuthState {
  bool isInitialized = false;
  bool isLoading = false;
  bool isAuthenticated = false;
  bool isAuthExpired = false;
  std::optional<UserAccount> user;
  std::optional<QString> error;
  // The last sign-in did not start: it needs a keyring (Secret Service) and none answered.
  bool needsKeyring = false;
  // The sign-in page is open in the browser and no callback came yet: a user who left the
  // browser may sign in again, which opens a fresh page.
  bool awaitingBrowser = false;
  bool operator==(const AuthState&) const = default;
};

}  // namespace zt::app::account
