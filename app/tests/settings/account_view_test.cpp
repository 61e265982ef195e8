// The account panel's texts for the sign-in states.
#include "features/settings/presenters/account_view.h"

#include <gtest/gtest.h>

#include "core/account/auth_errors.h"
#include "core/account/user_account.h"
#include "l10n/app_localizations.h"

namespace zt::app::settings {
namespace {

TEST(AccountView, ASignInWithoutAKeyringSaysWhatItNeeds) {
  const auto english = lookupAppLocalizations(QStringLiteral("en"));
  account::AuthState state;
  state.error = QStringLiteral("Failed to open browser for authentication");
  EXPECT_EQ(accountView(state, *english).error, *state.error);
  state.needsKeyring = true;
  EXPECT_TRUE(
      accountView(state, *english)
          .error.startsWith(QStringLiteral("Sign-in needs a keyring to keep your session safely")));
  const auto german = lookupAppLocalizations(QStringLiteral("de"));
  EXPECT_TRUE(accountView(state, *german).error.contains(QStringLiteral("Schlüsselbund")));
}

// Each sign-in error reads in the user's language; one of no known kind is shown as it came.
TEST(AccountView, SignInErrorsReadInTheUsersLanguage) {
  const auto german = lookupAppLocalizations(QStringLiteral("de"));
  const auto english = lookupAppLocalizations(QStringLiteral("en"));
  const struct {
    QString error;
    QString german;
  } cases[] = {
      {account::kAuthStateMismatch, QStringLiteral("Der Status stimmt nicht überein")},
      {account::kAuthExpired, QStringLiteral("Ihre Sitzung ist abgelaufen")},
      {account::kAuthBrowserFailed, QStringLiteral("Der Browser für die Anmeldung")},
      {account::kAuthExchangeRejected, QStringLiteral("Code-Austausch wurde abgelehnt")},
      {account::kAuthNoUser, QStringLiteral("Die Anmeldung ist fehlgeschlagen")},
      {QStringLiteral("Authentication error: timeout"), QStringLiteral("Authentication error")},
  };
  for (const auto& c : cases) {
    account::AuthState state;
    state.error = c.error;
    EXPECT_TRUE(accountView(state, *german).error.contains(c.german)) << c.error.toStdString();
    EXPECT_EQ(accountView(state, *english).error, c.error);
  }
  EXPECT_EQ(accountView(account::AuthState{}, *german).error, QString());
}

}  // namespace
}  // namespace zt::app::settings
