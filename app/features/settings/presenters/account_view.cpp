#include "features/settings/presenters/account_view.h"

#include "core/account/auth_errors.h"
#include "core/account/user_account.h"
#include "l10n/app_localizations.h"

namespace zt::app::settings {
namespace {

// The state's error in the user's language; an error of no known kind is shown as it came.
QString shownError(const account::AuthState& state, const AppLocalizations& l10n) {
  if (state.needsKeyring) return l10n.account_signInNeedsKeyring();
  if (!state.error) return {};
  const QString& error = *state.error;
  if (error == account::kAuthStateMismatch) return l10n.account_errorStateMismatch();
  if (error == account::kAuthExpired) return l10n.account_errorSessionExpired();
  if (error == account::kAuthBrowserFailed) return l10n.account_errorBrowserNotOpened();
  if (error == account::kAuthExchangeRejected) return l10n.account_errorCodeRejected();
  if (error == account::kAuthNoUser) return l10n.account_errorNotAuthenticated();
  return error;
}

}  // namespace

AccountView accountView(const account::AuthState& state, const AppLocalizations& l10n) {
  AccountView view;
  view.header = l10n.settings_account();
  view.signedIn = state.isAuthenticated;
  view.loading = state.isLoading && !state.awaitingBrowser;
  if (state.awaitingBrowser) view.waitingHint = l10n.account_waitingForBrowser();
  view.title = l10n.account_signInTitle();
  view.subtitle = l10n.account_signInSubtitle();
  view.signInLabel = l10n.account_signIn();
  view.createAccountLabel = l10n.account_createAccount();
  view.signOutLabel = l10n.account_signOut();
  view.error = shownError(state, l10n);
  if (state.user) view.user = state.user->email.isEmpty() ? state.user->login : state.user->email;
  return view;
}

}  // namespace zt::app::settings
