#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

namespace zt::app {
class AppLocalizations;
namespace account {
struct AuthState;
}
}  // namespace zt::app

namespace zt::app::settings {

// The Account section: the sign-in card while signed out, the sign-out action once signed in.
struct AccountView {
  Q_GADGET
  QML_VALUE_TYPE(accountView)
  Q_PROPERTY(QString header MEMBER header)
  Q_PROPERTY(bool signedIn MEMBER signedIn)
  // While a sign-in runs the button is disabled and turns its glyph into a progress ring; not
  // while the page waits in the browser, where signing in again opens a fresh page.
  Q_PROPERTY(bool loading MEMBER loading)
  // What to do while the sign-in page is open in the browser; empty otherwise.
  Q_PROPERTY(QString waitingHint MEMBER waitingHint)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString subtitle MEMBER subtitle)
  Q_PROPERTY(QString signInLabel MEMBER signInLabel)
  Q_PROPERTY(QString createAccountLabel MEMBER createAccountLabel)
  Q_PROPERTY(QString signOutLabel MEMBER signOutLabel)
  // Empty when there is no error to show.
  Q_PROPERTY(QString error MEMBER error)
  // Who is signed in (name or e-mail), empty when unknown.
  Q_PROPERTY(QString user MEMBER user)

 public:
  QString header;
  bool signedIn = false;
  bool loading = false;
  QString waitingHint;
  QString title;
  QString subtitle;
  QString signInLabel;
  QString createAccountLabel;
  QString signOutLabel;
  QString error;
  QString user;
};

AccountView accountView(const account::AuthState& state, const AppLocalizations& l10n);

}  // namespace zt::app::settings
