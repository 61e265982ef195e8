// The account panel's texts for the sign-in states.
#include "features/settings/presenters/account_view.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zt::app::settings
