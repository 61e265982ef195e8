#include "features/settings/presenters/account_view.h"

#include "core/account/user_account.h"
#include "l10n/app_localizations.h"

namespace zt::app::settings {

AccountView accountView(const account::AuthState& state, const AppLocalizations& l10n) {
  AccountView view;
  view.header = l10n.settings_account();
  view.signedIn = state.isAuthenticated;
  view.loading = state.isLoading;
  view.title = l10n.account_signInTitle();
  view.subtitle = l10n.account_signInSubtitle();
  view.signInLabel = l10n.account_signIn();
  view.createAccountLabel = l10n.account_createAccount();
  view.signOutLabel = l10n.account_signOut();
  view.error =
      state.needsKeyring ? l10n.account_signInNeedsKeyring() : state.error.value_or(QString());
  if (state.user) view.user = state.user->email.isEmpty() ? state.user->login : state.user->email;
  return view;
}

}  // namespace zt::app::settings
