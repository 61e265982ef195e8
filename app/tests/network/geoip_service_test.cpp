// The geolocation service against a fake service on loopback: the request it sends, the
// spacing between requests, the time-out, the answer cap, the cache and its eviction, and
// the debug lines of failures. No request leaves this machine.
#include "features/network/services/geoip_service.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "core/log/log.h"
#include "features/network/state/geoip_notifier.h"
#include "network/fake_geo_service.h"

namespace zt::app::network {
namespace {

using testing::FakeGeoService;

template <typename T>
T await(QFuture<T> future) {
  QElapsedTimer timer;
  timer.start();
  while (!future.isFinished() && timer.elapsed() < 20000) {
    QCoreApplication::processEvents();
    QThread::msleep(1);
  }
  EXPECT_TRUE(future.isFinished());
  if constexpr (!std::is_void_v<T>) return future.result();
}

struct LogLines {
  LogLines() {
    Log::setLevel(LogLevel::Debug);
    Log::setWriter([this](LogLevel, const QString& tag, const QString& message) {
      if (tag == QLatin1String("GeoIP")) lines.append(message);
    });
  }
  ~LogLines() {
    Log::setWriter({});
    Log::setLevel(LogLevel::Info);
  }
  QStringList lines;
};

TEST(GeoIpService, AsksForTheCanonicalAddressAndCachesTheAnswer) {
  FakeGeoService fake;
  GeoIpService service(fake.options());
  const auto info = await(service.resolve(QStringLiteral("2001:DB8:0::1")));
  ASSERT_TRUE(info);
  EXPECT_EQ(fake.paths, QStringList{"/json/2001:db8::1?fields=status,country,countryCode,"
                                    "regionName,city,isp,org"});
  EXPECT_EQ(info->isp, "Loop");
  await(service.resolve(QStringLiteral("2001:DB8:0::1")));
  EXPECT_EQ(fake.paths.size(), 1);
}

TEST(GeoIpService, PrivateAndMalformedAddressesSendNothing) {
  FakeGeoService fake;
  GeoIpService service(fake.options());
  for (const char* address : {"192.168.1.1", "*", "8.8.8.8/../x", "evil.example"})
    EXPECT_FALSE(await(service.resolve(QString::fromUtf8(address)))) << address;
  EXPECT_TRUE(fake.paths.isEmpty());
}

TEST(GeoIpService, PlainHttpOnlyToThisMachineAndTheNamedService) {
  struct Case {
    const char* base;
    bool allowed;
  };
  const Case cases[] = {
      {"https://geo.example", true},     {"http://127.0.0.1:8080", true},
      {"http://localhost", true},        {"http://ip-api.com", true},
      {"http://ip-api.com:80", true},    {"http://geo.example", false},
      {"http://ip-api.com:8080", false}, {"http://ip-api.com.geo.example", false},
      {"http://user@ip-api.com", false}, {"ftp://ip-api.com", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isAllowedGeoIpBase(QUrl(QString::fromLatin1(c.base))), c.allowed) << c.base;
  EXPECT_TRUE(isAllowedGeoIpBase(GeoIpService::Options().base));

  GeoIpService::Options options;
  options.base = QUrl(QStringLiteral("http://geo.example"));
  GeoIpService service(options);
  LogLines log;
  EXPECT_FALSE(await(service.resolve(QStringLiteral("8.8.8.8"))));
  ASSERT_EQ(log.lines.size(), 1);
  EXPECT_TRUE(log.lines[0].startsWith("GeoIP lookup failed for 8.8.8.8"));
}

TEST(GeoIpService, BatchSpacesRequestsAndAsksEachAddressOnce) {
  FakeGeoService fake;
  // The spacing runs from one request's start to the next; the service sees a request later
  // than it was sent, the later the busier the machine, so the test asks for a wide spacing and
  // allows a quarter of it for that lag.
  auto options = fake.options();
  options.spacingMs = 400;
  GeoIpService service(options);
  const auto found =
      await(service.resolveBatch({"8.8.8.8", "8.8.8.8", "10.0.0.1", "1.1.1.1", "8.8.8.8"}));
  EXPECT_EQ(found.keys(), (QStringList{"1.1.1.1", "8.8.8.8"}));
  ASSERT_EQ(fake.arrivals.size(), 2);
  EXPECT_GE(fake.arrivals[1] - fake.arrivals[0], 300);
}

TEST(GeoIpService, FailuresGiveNoAnswerAndOneDebugLine) {
  struct Case {
    FakeGeoService::Reply reply;
    const char* line;
  };
  const Case cases[] = {
      {{200, R"({"status":"fail","message":"reserved range"})"},
       "GeoIP API returned non-success status for 8.8.8.8: reserved range"},
      {{200, R"({"status":"fail"})"}, "GeoIP API returned non-success status for 8.8.8.8: fail"},
      {{429, "{}"}, "GeoIP HTTP 429 for 8.8.8.8"},
      {{200, "not json"}, "GeoIP lookup failed for 8.8.8.8: the answer is not a JSON object"},
      {{200, QByteArray(70 * 1024, ' ')},
       "GeoIP lookup failed for 8.8.8.8: the answer is too large"},
  };
  for (const auto& c : cases) {
    FakeGeoService fake;
    fake.respond = [&](const QString&) { return c.reply; };
    GeoIpService service(fake.options());
    LogLines log;
    EXPECT_FALSE(await(service.resolve(QStringLiteral("8.8.8.8")))) << c.line;
    EXPECT_EQ(log.lines, QStringList{QString::fromUtf8(c.line)});
    EXPECT_FALSE(service.isCached(QStringLiteral("8.8.8.8")));
  }
}

TEST(GeoIpService, GivesUpAfterTheTimeout) {
  FakeGeoService fake;
  fake.respond = [](const QString&) { return FakeGeoService::Reply{0, {}}; };
  auto options = fake.options();
  options.timeoutMs = 300;
  GeoIpService service(options);
  LogLines log;
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(await(service.resolve(QStringLiteral("8.8.8.8"))));
  EXPECT_GE(clock.elapsed(), 250);  // waited for the time-out (coarse timers may fire early)
  ASSERT_EQ(log.lines.size(), 1);
  EXPECT_TRUE(log.lines[0].startsWith("GeoIP lookup failed for 8.8.8.8: "));
}

TEST(GeoIpService, TheThousandAndFirstAnswerEvictsTheFirst) {
  FakeGeoService fake;
  auto options = fake.options();
  options.spacingMs = 0;
  GeoIpService service(options);
  QStringList addresses;
  for (int i = 0; i < 1001; ++i)
    addresses.append(QStringLiteral("11.0.%1.%2").arg(i / 250).arg(i % 250 + 1));
  await(service.resolveBatch(addresses));
  EXPECT_EQ(service.cachedCount(), 1000);
  EXPECT_FALSE(service.isCached(addresses.first()));
  EXPECT_TRUE(service.isCached(addresses[1]));
  EXPECT_TRUE(service.isCached(addresses.last()));
}

// A failed lookup is held as an answer is kept: two refreshes of the connections send it once;
// once the hold has passed it is asked again.
TEST(GeoIpService, AFailureIsHeldForAWhile) {
  FakeGeoService fake;
  fake.respond = [](const QString&) { return FakeGeoService::Reply{503, "{}"}; };
  qint64 now = 0;
  auto options = fake.options();
  options.spacingMs = 0;
  options.failureHoldMs = 60000;
  options.steadyMs = [&now] { return now; };
  GeoIpService service(options);
  LogLines log;
  EXPECT_FALSE(await(service.resolve(QStringLiteral("8.8.8.8"))));
  now += 98;
  EXPECT_FALSE(await(service.resolve(QStringLiteral("8.8.8.8"))));
  EXPECT_TRUE(await(service.resolveBatch({"8.8.8.8"})).isEmpty());
  EXPECT_EQ(fake.paths.size(), 1) << "held: not asked again";
  EXPECT_TRUE(service.isHeldAsFailed(QStringLiteral("8.8.8.8")));
  EXPECT_EQ(log.lines.size(), 1);

  now += 60000;
  EXPECT_FALSE(service.isHeldAsFailed(QStringLiteral("8.8.8.8")));
  EXPECT_FALSE(await(service.resolve(QStringLiteral("8.8.8.8"))));
  EXPECT_EQ(fake.paths.size(), 2) << "the hold has passed: asked again";

  // An answer after the hold ends the failure.
  fake.respond = FakeGeoService().respond;
  now += 60000;
  EXPECT_TRUE(await(service.resolve(QStringLiteral("8.8.8.8"))));
  EXPECT_FALSE(service.isHeldAsFailed(QStringLiteral("8.8.8.8")));
  EXPECT_TRUE(service.isCached(QStringLiteral("8.8.8.8")));
}

TEST(GeoIpNotifier, PublishesNewAnswersAndFailedLookups) {
  FakeGeoService fake;
  qint64 now = 0;
  auto options = fake.options();
  options.steadyMs = [&now] { return now; };
  GeoIpService service(options);
  GeoIpNotifier notifier(service);
  int changes = 0;
  QObject::connect(&notifier, &GeoIpNotifier::stateChanged, [&] { ++changes; });
  await(notifier.resolveIps({"8.8.8.8", "192.168.1.1", "8.8.8.8"}));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(notifier.cache().value(QStringLiteral("8.8.8.8")).city, "8.8.8.8");
  EXPECT_TRUE(notifier.state().failed.isEmpty());
  await(notifier.resolveIps({"8.8.8.8"}));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(fake.paths.size(), 1);

  const auto working = fake.respond;
  fake.respond = [](const QString&) { return FakeGeoService::Reply{500, "{}"}; };
  await(notifier.resolveIps({"9.9.9.9"}));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(notifier.state().failed, QSet<QString>{"9.9.9.9"});
  await(notifier.resolveIps({"9.9.9.9"}));  // held as failed: not asked, nothing changes
  EXPECT_EQ(fake.paths.size(), 2);
  EXPECT_EQ(changes, 2);

  fake.respond = working;
  now += GeoIpService::Options().failureHoldMs;
  await(notifier.resolveIps({"9.9.9.9"}));
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(notifier.state().failed.isEmpty());
  EXPECT_EQ(notifier.cache().value(QStringLiteral("9.9.9.9")).countryCode, "TL");
}

}  // namespace
}  // namespace zt::app::network
