// The SSL checker: the host an input names, the fingerprint and names, the status and
// expiry texts, the notifier with a fake probe, and real TLS connections to servers on
// loopback with a trusted, a self-signed, an expired and a nameless certificate.
#include <gtest/gtest.h>

#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>

#include "features/tools/models/certificate_info.h"
#include "features/tools/presenters/ssl_tool_view.h"
#include "features/tools/state/ssl_checker_notifier.h"
#include "network_fakes.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "test_certificates.h"

namespace zt::app::tools {
namespace {

using testing::english;
using zt::test::pumpUntil;

const QDateTime kNow(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);

TEST(SslModel, TheTargetAnInputNames) {
  struct Case {
    const char* input;
    std::variant<SslTarget, SslError> target;
    const char* label;
  };
  const Case cases[] = {
      {"  HTTPS://Example.COM:8443/path?q=1 ", SslTarget{"example.com", 8443}, "example.com:8443"},
      {"https://localhost:8443/", SslTarget{"localhost", 8443}, "localhost:8443"},
      {"example.com:443", SslTarget{"example.com", 443}, "example.com"},
      {"example.com:", SslTarget{"example.com", 443}, "example.com"},
      {"http://a.b", SslTarget{"a.b", 443}, "a.b"},
      {"example.org/x:1", SslTarget{"example.org", 443}, "example.org"},
      {"ftp://x.y", SslTarget{"ftp", 443}, "ftp"},
      {"   ", SslError::noDomain, ""},
      {"https://", SslError::invalidDomain, ""},
      {":443", SslError::invalidDomain, ""},
      {"example.com:https", SslError::invalidDomain, ""},
      {"example.com:0", SslError::invalidDomain, ""},
      {"example.com:65536", SslError::invalidDomain, ""},
      {"example.com:-1", SslError::invalidDomain, ""},
      // IPv6 addresses: in brackets with a port, bare without one.
      {"[::1]:8443", SslTarget{"::1", 8443}, "[::1]:8443"},
      {"https://[::1]:8443/status", SslTarget{"::1", 8443}, "[::1]:8443"},
      {"[::1]", SslTarget{"::1", 443}, "::1"},
      {"[0:0:0:0:0:0:0:1]:443", SslTarget{"0:0:0:0:0:0:0:1", 443}, "0:0:0:0:0:0:0:1"},
      {"::1", SslTarget{"::1", 443}, "::1"},
      {"FE80::1%eth0", SslTarget{"fe80::1%eth0", 443}, "fe80::1%eth0"},
      {"[::1]:0", SslError::invalidDomain, ""},
      {"[::1]8443", SslError::invalidDomain, ""},
      {"[ ::1]:8443", SslError::invalidDomain, ""},
      {"[::1", SslError::invalidDomain, ""},
      {"[example.com]:443", SslError::invalidDomain, ""},
      {"[]:443", SslError::invalidDomain, ""},
  };
  for (const Case& c : cases) {
    const auto target = sslTargetFromInput(QString::fromLatin1(c.input));
    EXPECT_EQ(target, c.target) << c.input;
    if (const auto* found = std::get_if<SslTarget>(&target)) {
      EXPECT_EQ(found->label(), QString::fromLatin1(c.label)) << c.input;
    }
  }
}

// A NUL ends a host name for the resolver: the check would reach the host before it.
TEST(SslModel, AHostHoldingANulIsRefused) {
  const QChar nul(u'\0');
  const QString inputs[] = {
      QStringLiteral("example.com") + nul + QStringLiteral("evil.example"),
      QStringLiteral("https://example.com") + nul + QStringLiteral(":443/"),
      QStringLiteral("[::1") + nul + QStringLiteral("]:8443"),
      QString(nul),
  };
  for (const QString& input : inputs) {
    EXPECT_EQ(sslTargetFromInput(input),
              (std::variant<SslTarget, SslError>(SslError::invalidDomain)))
        << input.toStdString();
  }
}

TEST(SslModel, FingerprintNamesAndDays) {
  const QString fingerprint = sslFingerprintFromDer(QByteArray("abc"));
  EXPECT_EQ(fingerprint.size(), 95);
  EXPECT_TRUE(fingerprint.startsWith(QStringLiteral("BA:78:16:BF:")));
  EXPECT_EQ(sslFingerprintFromDer(QByteArray("abc")), fingerprint);
  EXPECT_EQ(sslNamesFromSubject(QStringLiteral("O=Org, CN= example.com ,C=US")),
            QStringList{"example.com"});
  EXPECT_EQ(sslNamesFromSubject(QStringLiteral("/O=Org/CN=host/OU=x")), QStringList{"host"});
  EXPECT_TRUE(sslNamesFromSubject(QStringLiteral("O=Org")).isEmpty());
  EXPECT_EQ(sslDaysLeft(kNow, kNow.addSecs(qint64(29.9 * 86400))), 29);
  EXPECT_EQ(sslDaysLeft(kNow, kNow.addSecs(-3600)), 0);
  EXPECT_EQ(sslDaysLeft(kNow, kNow.addDays(-2).addSecs(-3600)), -2);
}

CertInfo certWith(int daysLeft, bool trusted = true, bool forHost = true) {
  CertInfo cert;
  cert.notBefore = kNow.addDays(-10);
  cert.notAfter = kNow.addDays(daysLeft).addSecs(daysLeft < 0 ? -3600 : 3600);
  cert.daysLeft = sslDaysLeft(kNow, cert.notAfter);
  cert.isValid = kNow < cert.notAfter;
  cert.trusted = trusted;
  cert.issuedForHost = forHost;
  return cert;
}

TEST(SslView, StatusExpiryTextsAndTheBar) {
  struct Case {
    CertInfo cert;
    const char* status;
    const char* tone;
    const char* days;
  };
  CertInfo early = certWith(40);
  early.notBefore = kNow.addDays(1);
  early.isValid = false;
  const Case cases[] = {
      {certWith(31), "Valid", "", "31 days"},
      {certWith(30), "Expiring soon", "warning", "30 days"},
      {certWith(0), "Expiring soon", "warning", "0 days"},
      {certWith(-2), "Expired", "critical", "Expired 2 days ago"},
      {certWith(-1), "Expired", "critical", "Expired 1 day ago"},
      {certWith(200, false), "Invalid", "critical", "200 days"},
      {certWith(200, true, false), "Invalid", "critical", "200 days"},
      {early, "Invalid", "critical", "40 days"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sslStatusText(english(), c.cert), QString::fromLatin1(c.status)) << c.days;
    EXPECT_EQ(sslStatusTone(c.cert), QString::fromLatin1(c.tone)) << c.days;
    EXPECT_EQ(sslExpiryText(english(), c.cert.daysLeft), QString::fromLatin1(c.days));
  }
  CertInfo ninety;
  ninety.notBefore = kNow.addDays(-45);
  ninety.notAfter = kNow.addDays(45);
  EXPECT_DOUBLE_EQ(sslElapsedShare(ninety, kNow), 0.5);
  EXPECT_DOUBLE_EQ(sslElapsedShare(early, kNow), 0);
  EXPECT_DOUBLE_EQ(sslElapsedShare(certWith(-3), kNow), 1);
  EXPECT_EQ(sslDateText(QDateTime(QDate(2026, 3, 4), QTime(5, 6), Qt::UTC)),
            QStringLiteral("2026-03-04 05:06"));
}

TEST(SslView, TheCardSaysWhatVerificationFound) {
  CertInfo cert = certWith(100, false, false);
  cert.subject = QStringLiteral("CN=localhost");
  const SslCertView card = sslCertView(cert, QStringLiteral("example.com"), kNow, english());
  EXPECT_EQ(card.rows.last().value,
            QStringLiteral("Not issued by a trusted authority\nNot issued for example.com"));
  EXPECT_EQ(card.fingerprint, QStringLiteral("N/A"));
  EXPECT_FALSE(card.canCopy);
  EXPECT_EQ(card.rows[1].value, QStringLiteral("Unknown"));
}

class SslRun : public ::testing::Test {
 protected:
  void SetUp() override { zt::test::ensureQtApp(); }
  const SslState& state() const { return notifier->state(); }
  std::shared_ptr<testing::FakeTlsProbe> probe = std::make_shared<testing::FakeTlsProbe>();
  std::unique_ptr<SslCheckerNotifier> notifier =
      std::make_unique<SslCheckerNotifier>(probe, [] { return kNow; });
};

TEST_F(SslRun, ChecksTheLowerCaseHostAndKeepsRecentDomains) {
  notifier->check(QStringLiteral("  HTTPS://Example.COM:8443/login "));
  EXPECT_EQ(probe->targets, QStringList{"example.com:8443"});
  EXPECT_TRUE(state().isChecking);
  EXPECT_EQ(state().domain, QStringLiteral("example.com"));
  EXPECT_EQ(state().port, 8443);
  EXPECT_EQ(state().recentDomains, QStringList{"example.com:8443"});
  TlsProbeResult refused;
  refused.failure = TlsProbeResult::Failure::connection;
  refused.detail = QStringLiteral("Connection refused");
  testing::answer(probe->held.last(), refused);
  ASSERT_TRUE(pumpUntil([&] { return !state().isChecking; }));
  EXPECT_EQ(state().errorText(english()), QStringLiteral("Connection failed: Connection refused"));

  for (const char* host : {"a", "b", "c", "d", "e", "b"}) {
    notifier->check(QString::fromLatin1(host));
    testing::answer(probe->held.last(), TlsProbeResult{});
    ASSERT_TRUE(pumpUntil([&] { return !state().isChecking; }));
  }
  EXPECT_EQ(state().recentDomains, (QStringList{"b", "e", "d", "c", "a"}));
  EXPECT_EQ(state().errorText(english()), QStringLiteral("No certificate returned by b"));

  notifier->check(QStringLiteral("https://"));
  EXPECT_EQ(state().errorText(english()), QStringLiteral("Invalid domain"));
  notifier->check(QStringLiteral("  "));
  EXPECT_EQ(state().errorText(english()), QStringLiteral("Please enter a domain name"));
  EXPECT_EQ(state().recentDomains.size(), 5);
  EXPECT_EQ(state().domain, QStringLiteral("b"));
}

TEST_F(SslRun, HandshakeFailuresAndAClosedTool) {
  notifier->check(QStringLiteral("example.com"));
  TlsProbeResult failed;
  failed.failure = TlsProbeResult::Failure::handshake;
  failed.detail = QStringLiteral("The remote host closed the connection");
  testing::answer(probe->held.last(), failed);
  ASSERT_TRUE(pumpUntil([&] { return !state().isChecking; }));
  EXPECT_EQ(state().errorText(english()),
            QStringLiteral("TLS handshake failed: The remote host closed the connection"));

  notifier->check(QStringLiteral("example.com"));
  notifier.reset();
  testing::answer(probe->held.last(), TlsProbeResult{});
  zt::test::pump();  // nothing is written after the tool closed
}

// A TLS server on loopback presenting one certificate.
class LocalTlsServer {
 public:
  explicit LocalTlsServer(const testing::TestCertificates::Pair& pair,
                          const QHostAddress& address = QHostAddress::LocalHost) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(pair.certificate);
    configuration.setPrivateKey(pair.key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_.setSslConfiguration(configuration);
    server_.listen(address, 0);
  }
  quint16 port() const { return server_.serverPort(); }
  bool listening() const { return server_.isListening(); }

 private:
  QSslServer server_;
};

class SslLive : public ::testing::Test {
 protected:
  void SetUp() override {
    zt::test::ensureQtApp();
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
    if (!testing::TestCertificates::available()) GTEST_SKIP() << "openssl is not installed";
    ASSERT_TRUE(certificates.ok());
  }
  // Checks "localhost" on the port, typed as a web address would be, with the test
  // authority as the only trusted root.
  SslState check(quint16 port, const QString& host = QStringLiteral("localhost")) {
    SslCheckerNotifier notifier(
        std::make_shared<QtTlsProbe>(10000, QList<QSslCertificate>{certificates.authority()}));
    notifier.check(QStringLiteral("https://%1:%2/login").arg(host).arg(port));
    EXPECT_TRUE(pumpUntil([&] { return !notifier.state().isChecking; }));
    return notifier.state();
  }
  testing::TestCertificates certificates;
};

TEST_F(SslLive, ATrustedCertificateForTheHost) {
  const LocalTlsServer server(certificates.pair("server"));
  const SslState state = check(server.port());
  ASSERT_EQ(state.certs.size(), 1) << state.errorText(english()).value_or(QString()).toStdString();
  const CertInfo& cert = state.certs.first();
  EXPECT_TRUE(cert.trusted);
  EXPECT_TRUE(cert.issuedForHost);
  EXPECT_TRUE(cert.isValid);
  EXPECT_EQ(cert.names, QStringList{"localhost"});
  EXPECT_TRUE(cert.subject.contains(QStringLiteral("CN=localhost")));
  EXPECT_TRUE(cert.issuer.contains(QStringLiteral("CN=Zelmor Test CA")));
  EXPECT_EQ(cert.fingerprint,
            sslFingerprintFromDer(certificates.pair("server").certificate.toDer()));
  EXPECT_TRUE(cert.daysLeft == 59 || cert.daysLeft == 60);
  EXPECT_EQ(sslStatusText(english(), cert), QStringLiteral("Valid"));
}

TEST_F(SslLive, SelfSignedExpiredAndNamelessCertificatesAreSummarisedToo) {
  {
    const LocalTlsServer server(certificates.pair("self"));
    const SslState state = check(server.port());
    ASSERT_EQ(state.certs.size(), 1);
    EXPECT_FALSE(state.certs[0].trusted);
    EXPECT_TRUE(state.certs[0].issuedForHost);
    EXPECT_EQ(sslStatusText(english(), state.certs[0]), QStringLiteral("Invalid"));
  }
  {
    const LocalTlsServer server(certificates.pair("expired"));
    const SslState state = check(server.port());
    ASSERT_EQ(state.certs.size(), 1);
    EXPECT_FALSE(state.certs[0].isValid);
    EXPECT_LT(state.certs[0].daysLeft, -300);
    EXPECT_EQ(sslDateText(state.certs[0].notAfter), QStringLiteral("2024-02-01 00:00"));
  }
  {
    const LocalTlsServer server(certificates.pair("nameless"));
    const SslState state = check(server.port());
    ASSERT_EQ(state.certs.size(), 1);
    EXPECT_TRUE(state.certs[0].names.isEmpty());
    EXPECT_FALSE(state.certs[0].issuedForHost);
  }
}

// The IPv6 loopback, typed in brackets with its port: the self-signed certificate of the
// service on it is summarised.
TEST_F(SslLive, AServiceOnTheIpv6Loopback) {
  const LocalTlsServer server(certificates.pair("self"), QHostAddress::LocalHostIPv6);
  if (!server.listening()) GTEST_SKIP() << "no IPv6 loopback here";
  const SslState state = check(server.port(), QStringLiteral("[::1]"));
  ASSERT_EQ(state.certs.size(), 1) << state.errorText(english()).value_or(QString()).toStdString();
  EXPECT_EQ(state.domain, QStringLiteral("::1"));
  EXPECT_EQ(state.port, server.port());
  EXPECT_EQ(state.recentDomains.first(), QStringLiteral("[::1]:%1").arg(server.port()));
  EXPECT_FALSE(state.certs[0].trusted);
  EXPECT_EQ(state.certs[0].names, QStringList{"localhost"});
}

TEST_F(SslLive, RefusedConnectionsAndBrokenHandshakes) {
  quint16 closedPort = 0;
  {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    closedPort = probe.serverPort();
  }
  SslState state = check(closedPort);
  EXPECT_EQ(state.error, SslError::connection);

  QTcpServer hangUp;  // accepts and closes before any handshake
  hangUp.listen(QHostAddress::LocalHost, 0);
  QObject::connect(&hangUp, &QTcpServer::newConnection, &hangUp, [&] {
    while (QTcpSocket* socket = hangUp.nextPendingConnection()) socket->abort();
  });
  state = check(hangUp.serverPort());
  EXPECT_EQ(state.error, SslError::handshake)
      << state.errorDetail.value_or(QString()).toStdString();
}

}  // namespace
}  // namespace zt::app::tools
