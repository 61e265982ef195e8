// Sign-in against a loopback account service, with the kit's fake keyring.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include "account/loopback_server.h"
#include "core/account/auth_errors.h"
#include "core/account/auth_notifier.h"
#include "core/account/auth_service.h"
#include "core/deep_link/deep_link_service.h"
#include "records/memory_store.h"
#include "services/desktop_opener.h"
#include "support/bridge_test_support.h"
#include "support/qt_app.h"

namespace zt::app::account {
namespace {

using app::testing::LogCapture;
using app::testing::LoopbackServer;
using app::testing::MemoryStore;
using kit::FakeSecureStoreBackend;
using kit::KeychainServiceMigratingStorage;

const QByteArray kAccount = R"({"login": "ada", "email": "ada@example.org", "activated": true})";
const FakeSecureStoreBackend::Slot kTokenSlot{KeychainServiceMigratingStorage::kServiceName,
                                              "auth_jwt_token"};

class RecordingOpener : public kit::DesktopOpener {
 public:
  explicit RecordingOpener(QList<QUrl>* opened, bool works) : opened_(opened), works_(works) {}
  bool openUrl(const QUrl& url) override {
    opened_->append(url);
    return works_;
  }
  bool revealInFileManager(const QString&) override { return false; }

 private:
  QList<QUrl>* opened_;
  bool works_;
};

bool waitFor(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

void drainEvents() {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 150) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class Auth : public ::testing::Test {
 protected:
  void SetUp() override {
    zt::test::ensureQtApp();
    prefs.values.insert("zelmor_portal_url", server.base());
    kit::DesktopOpener::install(std::make_unique<RecordingOpener>(&opened, browserWorks));
  }

  std::unique_ptr<AuthService> service() {
    return std::make_unique<AuthService>(prefs, keyring, [this] { return now; });
  }
  // A signed-in user as an earlier run left it.
  void storedSession(const QString& token = "old-token") {
    keyring->items[kTokenSlot] = token;
    prefs.values.insert("auth_token_present", "true");
    prefs.values.insert("auth_user_account", QString::fromUtf8(kAccount));
  }
  QUrl callback(const QString& query) { return QUrl("zelmortarvo://auth-callback?" + query); }
  QString stateOf(const QUrl& page) { return QUrlQuery(page).queryItemValue("state"); }

  LoopbackServer server;
  MemoryStore prefs;
  std::shared_ptr<FakeSecureStoreBackend> keyring = std::make_shared<FakeSecureStoreBackend>();
  QDateTime now = QDateTime(QDate(2026, 2, 15), QTime(12, 0));
  QList<QUrl> opened;
  bool browserWorks = true;
};

TEST(Portal, OnlyHttpsOrLoopbackHttpIsAccepted) {
  MemoryStore prefs;
  AuthService auth(prefs, std::make_shared<FakeSecureStoreBackend>());
  EXPECT_EQ(auth.baseUrl(), QUrl(AuthService::kDefaultPortal));
  EXPECT_FALSE(auth.setPlatformUrl("   "));
  EXPECT_FALSE(auth.setPlatformUrl("ftp://portal.example"));
  EXPECT_FALSE(auth.setPlatformUrl("http://portal.example"));
  EXPECT_EQ(auth.baseUrl(), QUrl(AuthService::kDefaultPortal));
  EXPECT_TRUE(auth.setPlatformUrl(" https://portal.example/ "));
  EXPECT_EQ(auth.baseUrl(), QUrl("https://portal.example"));
  EXPECT_TRUE(auth.setPlatformUrl("http://localhost:8080"));
  EXPECT_TRUE(auth.setPlatformUrl("http://127.0.0.1:9"));
}

TEST_F(Auth, TheSignInPageCarriesStateAndChallenge) {
  auto auth = service();
  const QUrl page = auth->getDesktopAuthUrl();
  EXPECT_EQ(page.path(), "/desktop-auth");
  const QUrlQuery query(page);
  EXPECT_EQ(query.queryItemValue("callback"), "zelmortarvo");
  EXPECT_EQ(query.queryItemValue("app"), "tarvo");
  EXPECT_EQ(stateOf(page).size(), 43);
  EXPECT_EQ(prefs.values.value("auth_oauth_state"), stateOf(page));
  const QString verifier =
      keyring->items[{KeychainServiceMigratingStorage::kServiceName, "auth_pkce_code_verifier"}];
  EXPECT_EQ(verifier.size(), 43);
  EXPECT_EQ(query.queryItemValue("codeChallenge"), pkceChallenge(verifier));
  EXPECT_NE(verifier, stateOf(page));
}

TEST_F(Auth, ACodeCallbackSignsInThroughTheExchange) {
  server.answer("/api/v1/auth/exchange", 200, R"({"id_token": "fresh"})");
  server.answer("/api/account", 200, kAccount);
  auto auth = service();
  deep_link::DeepLinkService links;
  AuthNotifier notifier(*auth, links);
  notifier.initialize();
  ASSERT_TRUE(notifier.startLogin());
  ASSERT_EQ(opened.size(), 1);
  EXPECT_TRUE(notifier.state().isLoading);

  links.handleLink(callback("code=abc&token=legacy&state=" + stateOf(opened.first())));
  ASSERT_TRUE(waitFor([&] { return notifier.state().isAuthenticated; }));
  EXPECT_FALSE(notifier.state().isLoading);
  EXPECT_EQ(notifier.state().user->login, "ada");
  EXPECT_EQ(keyring->items[kTokenSlot], "fresh");
  EXPECT_EQ(prefs.values.value("auth_token_present"), "true");
  const QJsonObject sent = QJsonDocument::fromJson(server.requests.first().body).object();
  EXPECT_EQ(sent.value("code").toString(), "abc");
  EXPECT_EQ(pkceChallenge(sent.value("codeVerifier").toString()),
            QUrlQuery(opened.first()).queryItemValue("codeChallenge"));
  EXPECT_EQ(server.requests.last().headers.value("authorization"), "Bearer fresh");
  EXPECT_TRUE(server.requests.last().target.endsWith("?application=ZELMOR_TARVO"));
}

TEST_F(Auth, AStateIsCheckedInFullAndUsedOnce) {
  auto auth = service();
  const QString state = stateOf(auth->getDesktopAuthUrl());
  QString wrong = state;
  wrong[wrong.size() - 1] = wrong.back() == 'A' ? 'B' : 'A';
  EXPECT_FALSE(auth->validateOauthState(wrong));
  EXPECT_FALSE(prefs.values.contains("auth_oauth_state"));
  EXPECT_FALSE(auth->validateOauthState(state));

  const QString late = stateOf(auth->getDesktopAuthUrl());
  now = now.addSecs(601);
  EXPECT_FALSE(auth->validateOauthState(late));
  now = now.addSecs(-601);
  EXPECT_TRUE(auth->validateOauthState(stateOf(auth->getDesktopAuthUrl())));
  EXPECT_FALSE(auth->validateOauthState(std::nullopt));
}

TEST_F(Auth, ARejectedExchangeLogsTheBodyLengthOnly) {
  server.answer("/api/v1/auth/exchange", 400, R"({"secret": "do-not-log"})");
  auto auth = service();
  deep_link::DeepLinkService links;
  AuthNotifier notifier(*auth, links);
  notifier.initialize();
  notifier.startLogin();
  LogCapture log;
  links.handleLink(callback("code=abc&state=" + stateOf(opened.first())));
  ASSERT_TRUE(waitFor([&] { return notifier.state().error.has_value(); }));
  EXPECT_EQ(notifier.state().error, "Sign-in failed: code exchange rejected. Please retry.");
  EXPECT_FALSE(notifier.state().isLoading);
  EXPECT_FALSE(log.lines.join('\n').contains("do-not-log"));
  EXPECT_FALSE(log.lines.join('\n').contains("abc"));
  EXPECT_TRUE(log.lines.contains("WARNING [Auth] PKCE exchange failed: 400 (body of 24 bytes)"))
      << log.lines.join('\n').toStdString();
}

TEST_F(Auth, AnEmptyIdTokenIsAMissingToken) {
  server.answer("/api/v1/auth/exchange", 200, R"({"id_token": "", "token": "other"})");
  auto auth = service();
  const QString state = stateOf(auth->getDesktopAuthUrl());
  ASSERT_TRUE(auth->validateOauthState(state));
  std::optional<std::optional<UserAccount>> result;
  LogCapture log;
  auth->exchangePkceCode("abc", [&](std::optional<UserAccount> account) { result = account; });
  ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
  EXPECT_EQ(*result, std::nullopt);
  EXPECT_TRUE(log.lines.contains("WARNING [Auth] PKCE exchange: response missing token"));
}

TEST_F(Auth, ARefusedKeyringLeavesTheTokenPresentFlagOff) {
  keyring->writeFailures[kTokenSlot] = kit::SecureStoreError{-1, "locked", false};
  server.answer("/api/account", 200, kAccount);
  auto auth = service();
  std::optional<std::optional<UserAccount>> result;
  auth->handleAuthCallback("tok", [&](std::optional<UserAccount> account) { result = account; });
  ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
  EXPECT_TRUE(result->has_value());
  EXPECT_EQ(prefs.values.value("auth_token_present"), "false");
  EXPECT_TRUE(auth->isAuthenticated());  // held for this run only
}

TEST_F(Auth, ValidationAtStartDecidesBetweenKeepingRefreshingAndSigningOut) {
  struct Case {
    int validate;
    int refresh;
    bool authenticated;
    bool expired;
  };
  const Case cases[] = {
      {200, 0, true, false},    // valid
      {401, 500, true, true},   // expired, refresh refused: kept, marked expired
      {401, 200, true, false},  // expired, refreshed
      {500, 0, true, false},    // the service failing says nothing about the token
      {429, 0, true, false},   {403, 0, false, false},  // an authorisation failure signs out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.validate);
    prefs.values.clear();
    prefs.values.insert("zelmor_portal_url", server.base());
    keyring->items.clear();
    server.requests.clear();
    storedSession();
    server.answer("/api/v1/auth/validate", c.validate, R"({"expiresAt": "2026-03-01T00:00:00"})");
    server.answer("/api/v1/auth/refresh", c.refresh, R"({"token": "new-token"})");
    server.answer("/api/account", 200, kAccount);
    auto auth = service();
    deep_link::DeepLinkService links;
    AuthNotifier notifier(*auth, links);
    notifier.initialize();
    EXPECT_TRUE(notifier.state().isAuthenticated);
    const int expected = c.validate == 200 ? 2 : c.validate == 401 ? (c.refresh == 200 ? 3 : 2) : 1;
    ASSERT_TRUE(waitFor([&] { return server.requests.size() >= expected; }));
    drainEvents();
    EXPECT_EQ(notifier.state().isAuthenticated, c.authenticated);
    EXPECT_EQ(notifier.state().isAuthExpired, c.expired);
    if (c.refresh == 200) {
      EXPECT_EQ(keyring->items[kTokenSlot], "new-token");
    }
    if (!c.authenticated) {
      EXPECT_EQ(prefs.values.value("auth_token_present"), "false");
    }
  }
}

TEST_F(Auth, WithoutNetworkTheSessionStays) {
  storedSession();
  prefs.values.insert("zelmor_portal_url", "http://127.0.0.1:1");  // nothing listens
  auto auth = service();
  deep_link::DeepLinkService links;
  AuthNotifier notifier(*auth, links);
  LogCapture log;
  notifier.initialize();
  ASSERT_TRUE(waitFor([&] { return !log.lines.filter("Error validating token").isEmpty(); }));
  EXPECT_TRUE(notifier.state().isAuthenticated);
  EXPECT_FALSE(notifier.state().isAuthExpired);
}

TEST_F(Auth, AnAbandonedSignInStopsLoadingWhenItsStateExpires) {
  auto auth = service();
  deep_link::DeepLinkService links;
  AuthNotifier notifier(*auth, links, std::chrono::milliseconds(50));
  notifier.initialize();
  ASSERT_TRUE(notifier.startLogin());
  EXPECT_TRUE(notifier.state().isLoading);
  EXPECT_TRUE(waitFor([&] { return !notifier.state().isLoading; }));
}

// However an attempt ends (a callback of another attempt, a state that expired, a refused
// exchange, a browser left alone until the state ran out), the sign-in is free again and the
// next one opens the browser.
TEST_F(Auth, EveryFailedAttemptFreesTheSignInForARetry) {
  server.answer("/api/v1/auth/exchange", 400, "{}");
  enum class Ending { mismatched, expired, rejected, abandoned };
  const struct {
    Ending ending;
    std::optional<QString> error;
  } cases[] = {
      {Ending::mismatched, kAuthStateMismatch},
      {Ending::expired, kAuthStateMismatch},
      {Ending::rejected, kAuthExchangeRejected},
      {Ending::abandoned, std::nullopt},
  };
  for (const auto& c : cases) {
    opened.clear();
    auto auth = service();
    deep_link::DeepLinkService links;
    AuthNotifier notifier(*auth, links, std::chrono::milliseconds(200));
    notifier.initialize();
    ASSERT_TRUE(notifier.startLogin());
    EXPECT_TRUE(notifier.state().awaitingBrowser);
    const QString state = stateOf(opened.first());
    switch (c.ending) {
      case Ending::mismatched:
        links.handleLink(callback("code=abc&state=" + state + "x"));
        break;
      case Ending::expired:
        now = now.addSecs(601);
        links.handleLink(callback("code=abc&state=" + state));
        now = now.addSecs(-601);
        break;
      case Ending::rejected:
        links.handleLink(callback("code=abc&state=" + state));
        break;
      case Ending::abandoned:
        break;
    }
    ASSERT_TRUE(waitFor([&] { return !notifier.state().isLoading; })) << int(c.ending);
    EXPECT_FALSE(notifier.state().awaitingBrowser) << int(c.ending);
    EXPECT_EQ(notifier.state().error, c.error) << int(c.ending);
    ASSERT_TRUE(notifier.startLogin()) << int(c.ending);
    EXPECT_EQ(opened.size(), 2) << int(c.ending);
    EXPECT_NE(stateOf(opened.last()), state);
    EXPECT_FALSE(notifier.state().error) << int(c.ending);
  }
}

// A user who closed the browser signs in again at once: a fresh page opens, and a late
// callback of the first page no longer counts.
TEST_F(Auth, SigningInAgainWhileThePageWaitsOpensAFreshOne) {
  auto auth = service();
  deep_link::DeepLinkService links;
  AuthNotifier notifier(*auth, links);
  notifier.initialize();
  ASSERT_TRUE(notifier.startLogin());
  ASSERT_TRUE(notifier.startLogin());
  ASSERT_EQ(opened.size(), 2);
  links.handleLink(callback("code=abc&state=" + stateOf(opened.first())));
  EXPECT_EQ(notifier.state().error, kAuthStateMismatch);
  EXPECT_FALSE(notifier.state().isLoading);
}

TEST_F(Auth, ABrowserThatDoesNotOpenEndsTheSignIn) {
  kit::DesktopOpener::install(std::make_unique<RecordingOpener>(&opened, false));
  auto auth = service();
  deep_link::DeepLinkService links;
  AuthNotifier notifier(*auth, links);
  notifier.initialize();
  EXPECT_FALSE(notifier.startLogin());
  EXPECT_FALSE(notifier.state().isLoading);
  EXPECT_EQ(notifier.state().error, "Failed to open browser for authentication");
}

TEST_F(Auth, LogoutForgetsTheSession) {
  storedSession();
  server.answer("/api/v1/auth/validate", 200, "{}");
  auto auth = service();
  deep_link::DeepLinkService links;
  AuthNotifier notifier(*auth, links);
  notifier.initialize();
  notifier.logout();
  EXPECT_FALSE(notifier.state().isAuthenticated);
  EXPECT_EQ(prefs.values.value("auth_token_present"), "false");
  EXPECT_FALSE(prefs.values.contains("auth_user_account"));
  EXPECT_EQ(keyring->items.count(kTokenSlot), 0u);
  auto next = service();
  next->initialize();
  EXPECT_FALSE(next->isAuthenticated());
}

TEST_F(Auth, ALegacyTokenMovesIntoTheKeyring) {
  prefs.values.insert("auth_jwt_token", "legacy");
  auto auth = service();
  auth->initialize();
  EXPECT_EQ(keyring->items[kTokenSlot], "legacy");
  EXPECT_FALSE(prefs.values.contains("auth_jwt_token"));
  EXPECT_EQ(prefs.values.value("auth_token_present"), "true");
  EXPECT_EQ(auth->getToken(), "legacy");
}

// A keyring that refuses: the sign-in says so before any browser opens, and a token an earlier
// version kept in the preferences does not stay there in the clear.
TEST_F(Auth, AKeyringThatRefusesIsToldUpFrontAndKeepsNoTokenInTheClear) {
  const FakeSecureStoreBackend::Slot verifierSlot{KeychainServiceMigratingStorage::kServiceName,
                                                  "auth_pkce_code_verifier"};
  const kit::SecureStoreError refused{-1, "no Secret Service", false};
  keyring->writeFailures[verifierSlot] = refused;
  keyring->writeFailures[kTokenSlot] = refused;
  prefs.values.insert("auth_jwt_token", "legacy");
  LogCapture log;
  auto auth = service();
  deep_link::DeepLinkService links;
  AuthNotifier notifier(*auth, links);
  notifier.initialize();
  EXPECT_FALSE(prefs.values.contains("auth_jwt_token"));
  EXPECT_EQ(prefs.values.value("auth_token_present"), "false");
  EXPECT_FALSE(auth->isAuthenticated());

  EXPECT_FALSE(notifier.startLogin());
  EXPECT_TRUE(opened.isEmpty()) << "no browser for a sign-in that could never finish";
  EXPECT_FALSE(notifier.state().isLoading);
  EXPECT_TRUE(notifier.state().needsKeyring);
  EXPECT_FALSE(prefs.values.contains("auth_oauth_state"));
  EXPECT_TRUE(log.lines.contains(
      "ERROR [Auth] Sign-in needs a keyring (Secret Service) to keep the session; none answered"));
  // With the keyring back, the next attempt opens the page and clears the note.
  keyring->writeFailures.clear();
  EXPECT_TRUE(notifier.startLogin());
  EXPECT_EQ(opened.size(), 1);
  EXPECT_FALSE(notifier.state().needsKeyring);
}

}  // namespace
}  // namespace zt::app::account
