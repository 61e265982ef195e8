// Wake-on-LAN: MAC checks and parsing, the packet, the stored devices, the last-wake text,
// the field formatter, the notifier with a fake sender, and the packet received by a UDP
// listener on loopback.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUdpSocket>
#include <cerrno>
#include <cstring>

#include "core/preferences/preference_store.h"
#include "features/tools/models/wake_on_lan.h"
#include "features/tools/presenters/wol_tool_view.h"
#include "features/tools/state/wol_notifier.h"
#include "network_fakes.h"
#include "support/qt_app.h"
#include "support/view_driver.h"

namespace zt::app::tools {
namespace {

using testing::english;

const QDateTime kWakeNow(QDate(2026, 12, 16), QTime(20, 0));

TEST(WolMac, ValidationAndWhatASendMakesOfIt) {
  struct Case {
    const char* mac;
    std::optional<WolMacError> error;
    std::optional<WolOutcome> outcome;
    const char* shown;
  };
  const Case cases[] = {
      {"", WolMacError::missing, WolOutcome::invalidMac, ""},
      {"aa-bb-cc-dd-ee-ff", std::nullopt, WolOutcome::sent, "AA:BB:CC:DD:EE:FF"},
      {"AA:bb-CC:dd-EE:ff", std::nullopt, WolOutcome::sent, "AA:BB:CC:DD:EE:FF"},
      {"AABBCCDDEEFF", WolMacError::invalidFormat, WolOutcome::sent, "AABBCCDDEEFF"},
      {"AA:BB:CC:DD:EE", WolMacError::invalidFormat, WolOutcome::invalidMac, "AA:BB:CC:DD:EE"},
      {"GG:BB:CC:DD:EE:FF", WolMacError::invalidFormat, WolOutcome::invalidMac,
       "GG:BB:CC:DD:EE:FF"},
  };
  zt::test::ensureQtApp();
  for (const Case& c : cases) {
    const QString mac = QString::fromLatin1(c.mac);
    EXPECT_EQ(validateMac(mac), c.error) << c.mac;
    MemoryPreferenceStore store;
    auto sender = std::make_shared<testing::FakeWolSender>();
    WolNotifier notifier(store, sender);
    notifier.sendWakePacket(mac);
    for (auto& held : sender->held) testing::answer(held, std::optional<QString>());
    ASSERT_TRUE(zt::test::pumpUntil([&] { return notifier.state().lastResult.has_value(); }))
        << c.mac;
    EXPECT_EQ(notifier.state().lastResult->outcome, *c.outcome) << c.mac;
    EXPECT_EQ(notifier.state().lastResult->macAddress, QString::fromLatin1(c.shown)) << c.mac;
  }
  EXPECT_EQ(wolMacErrorText(WolMacError::invalidFormat, english()),
            QStringLiteral("Invalid MAC format (expected XX:XX:XX:XX:XX:XX)"));
  EXPECT_EQ(wolMacErrorText(WolMacError::missing, english()),
            QStringLiteral("MAC address is required"));
}

TEST(WolMac, TheMagicPacket) {
  const QByteArray address = *parseMac(QStringLiteral("01:23:45:67:89:AB"));
  const QByteArray packet = magicPacket(address);
  ASSERT_EQ(packet.size(), 102);
  EXPECT_EQ(packet.left(6), QByteArray(6, char(0xFF)));
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(packet.mid(6 + i * 6, 6), QByteArray::fromHex("0123456789AB")) << i;
  }
}

TEST(WolMac, TheFieldFormatter) {
  EXPECT_EQ(formattedMacInput(QStringLiteral("aabbccddeeff")), QStringLiteral("AA:BB:CC:DD:EE:FF"));
  EXPECT_EQ(formattedMacInput(QStringLiteral("AA:BB:CC:DD:EE:FF1")),
            QStringLiteral("AA:BB:CC:DD:EE:FF"));
  EXPECT_EQ(formattedMacInput(QStringLiteral("01-23-45-67-89-ab")),
            QStringLiteral("01:23:45:67:89:AB"));
  EXPECT_EQ(formattedMacInput(QStringLiteral("AABB")), QStringLiteral("AA:BB"));
  EXPECT_EQ(formattedMacInput(QStringLiteral("a b-c")), QStringLiteral("AB:C"));
}

TEST(WolDevices, StoredFormRoundTripsAndRefusesWhatItCannotRead) {
  const QList<WolDevice> devices{
      {QStringLiteral("Desk"), QStringLiteral("AA:BB:CC:DD:EE:FF"), std::nullopt, std::nullopt},
      {QStringLiteral("NAS"), QStringLiteral("01:23:45:67:89:AB"), QStringLiteral("10.0.0.9"),
       QDateTime::fromMSecsSinceEpoch(1'700'000'000'123)},
  };
  const QString stored = encodeWolDevices(devices);
  const QJsonArray array = QJsonDocument::fromJson(stored.toUtf8()).array();
  EXPECT_FALSE(array[0].toObject().contains(QStringLiteral("ip")));
  EXPECT_FALSE(array[0].toObject().contains(QStringLiteral("lastWake")));
  EXPECT_EQ(array[1].toObject().value(QStringLiteral("lastWake")).toDouble(), 1'700'000'000'123.0);
  EXPECT_EQ(decodeWolDevices(stored), devices);

  EXPECT_EQ(decodeWolDevices(QStringLiteral("[{\"name\":null}]")).first().macAddress, QString());
  for (const char* bad : {"not json", "{}", "[1]", "[{\"name\":3}]", "[{\"lastWake\":\"x\"}]",
                          "[{\"name\":\"a\",\"macAddress\":\"b\"},{\"ip\":5}]"}) {
    EXPECT_TRUE(decodeWolDevices(QString::fromLatin1(bad)).isEmpty()) << bad;
  }
}

TEST(WolDevices, LastWakeTexts) {
  struct Case {
    std::optional<qint64> secondsAgo;
    const char* text;
  };
  const Case cases[] = {
      {std::nullopt, "Never"}, {59, "Just now"},      {-300, "Just now"},
      {59 * 60, "59m ago"},    {90 * 60, "1h ago"},   {23 * 3600 + 59 * 60, "23h ago"},
      {24 * 3600, "1d ago"},   {30 * 3600, "1d ago"}, {49 * 3600, "2d ago"},
  };
  for (const Case& c : cases) {
    std::optional<QDateTime> lastWake;
    if (c.secondsAgo) lastWake = kWakeNow.addSecs(-*c.secondsAgo);
    EXPECT_EQ(wolLastWakeText(english(), lastWake, kWakeNow), QString::fromLatin1(c.text));
  }
}

class WolRun : public ::testing::Test {
 protected:
  void SetUp() override { zt::test::ensureQtApp(); }
  std::unique_ptr<WolNotifier> make() {
    return std::make_unique<WolNotifier>(store, sender, [] { return kWakeNow; });
  }
  MemoryPreferenceStore store;
  std::shared_ptr<testing::FakeWolSender> sender = std::make_shared<testing::FakeWolSender>();
};

TEST_F(WolRun, ASendMarksEveryDeviceWithThatAddressAndKeepsTheIp) {
  store.setValue(WolNotifier::kStoreKey,
                 QStringLiteral("[{\"name\":\"A\",\"macAddress\":\"aa-bb-cc-dd-ee-ff\"},"
                                "{\"name\":\"B\",\"macAddress\":\"AA:BB:CC:DD:EE:FF\","
                                "\"ip\":\"10.0.0.2\"},"
                                "{\"name\":\"C\",\"macAddress\":\"11:22:33:44:55:66\"}]"));
  auto notifier = make();
  notifier->sendWakePacket(QStringLiteral("aa-bb-cc-dd-ee-ff"));
  EXPECT_TRUE(notifier->state().isSending);
  EXPECT_FALSE(notifier->state().lastResult);
  testing::answer(sender->held.first(), std::optional<QString>());
  ASSERT_TRUE(zt::test::pumpUntil([&] { return !notifier->state().isSending; }));
  const QList<WolDevice>& devices = notifier->state().savedDevices;
  EXPECT_EQ(devices[0].lastWake, kWakeNow);
  EXPECT_EQ(devices[1].lastWake, kWakeNow);
  EXPECT_FALSE(devices[2].lastWake);
  EXPECT_EQ(notifier->state().lastResult->text(english()),
            QStringLiteral("Magic packet sent to AA:BB:CC:DD:EE:FF"));
  const QList<WolDevice> stored = decodeWolDevices(store.value(WolNotifier::kStoreKey).toString());
  EXPECT_EQ(stored, devices);
  EXPECT_EQ(stored[1].ip, QStringLiteral("10.0.0.2"));
}

TEST_F(WolRun, AFailedSendKeepsTheDevicesAndSaysWhy) {
  auto notifier = make();
  notifier->saveDevice(QStringLiteral(" Desk "), QStringLiteral("aa-bb-cc-dd-ee-ff"));
  notifier->sendWakePacket(QStringLiteral("AA:BB:CC:DD:EE:FF"));
  testing::answer(sender->held.first(), std::optional<QString>(QStringLiteral("Network down")));
  ASSERT_TRUE(zt::test::pumpUntil([&] { return !notifier->state().isSending; }));
  EXPECT_EQ(notifier->state().lastResult->outcome, WolOutcome::failed);
  EXPECT_EQ(notifier->state().lastResult->text(english()),
            QStringLiteral("Failed to send packet: Network down"));
  EXPECT_FALSE(notifier->state().savedDevices[0].lastWake);
  EXPECT_EQ(notifier->state().savedDevices[0].name, QStringLiteral("Desk"));
  EXPECT_EQ(notifier->state().savedDevices[0].macAddress, QStringLiteral("AA:BB:CC:DD:EE:FF"));
}

TEST_F(WolRun, UnreadableStoreSavingAndRemoving) {
  store.setValue(WolNotifier::kStoreKey, QStringLiteral("garbage"));
  auto notifier = make();
  EXPECT_TRUE(notifier->state().savedDevices.isEmpty());
  notifier->saveDevice(QStringLiteral("Desk"), QStringLiteral("01-23-45-67-89-ab"));
  EXPECT_EQ(QJsonDocument::fromJson(store.value(WolNotifier::kStoreKey).toString().toUtf8())
                .array()
                .size(),
            1);
  notifier->saveDevice(QStringLiteral("Desk"), QStringLiteral("01:23:45:67:89:AB"));
  notifier->removeDevice(-1);
  notifier->removeDevice(2);
  EXPECT_EQ(notifier->state().savedDevices.size(), 2);
  notifier->removeDevice(0);
  EXPECT_EQ(decodeWolDevices(store.value(WolNotifier::kStoreKey).toString()).size(), 1);

  notifier->setMac(QStringLiteral("AA:BB"));
  EXPECT_EQ(notifier->state().currentMac, QStringLiteral("AA:BB"));
  EXPECT_FALSE(notifier->state().lastResult);
}

TEST(WolView, ResultBadgeAndEmptyList) {
  WolState state;
  WolToolView view = wolToolView(state, kWakeNow, english());
  EXPECT_FALSE(view.hasResult);
  EXPECT_EQ(view.emptyHint,
            QStringLiteral("Enter a MAC address and name, then click \"Save Device\""));
  EXPECT_EQ(view.savedCount, QStringLiteral("0"));
  state.isSending = true;
  state.lastResult = WolResult{WolOutcome::invalidMac, QStringLiteral("xx"), {}};
  view = wolToolView(state, kWakeNow, english());
  EXPECT_EQ(view.wakeLabel, QStringLiteral("Sending..."));
  EXPECT_EQ(view.resultTone, QStringLiteral("error"));
  EXPECT_EQ(view.resultText, QStringLiteral("Invalid MAC address: xx"));
}

// The real sender, aimed at a listener on loopback instead of the broadcast address.
TEST(WolLive, TheMagicPacketArrivesOnLoopback) {
  zt::test::ensureQtApp();
  QUdpSocket listener;
  ASSERT_TRUE(listener.bind(QHostAddress::LocalHost, 0));
  MemoryPreferenceStore store;
  WolNotifier notifier(
      store, std::make_shared<UdpWolSender>(QHostAddress::LocalHost, listener.localPort()));
  notifier.sendWakePacket(QStringLiteral("01:23:45:67:89:ab"));
  ASSERT_TRUE(zt::test::pumpUntil([&] { return listener.hasPendingDatagrams(); }));
  QByteArray datagram(int(listener.pendingDatagramSize()), 0);
  listener.readDatagram(datagram.data(), datagram.size());
  EXPECT_EQ(datagram, magicPacket(QByteArray::fromHex("0123456789ab")));
  ASSERT_TRUE(zt::test::pumpUntil([&] { return notifier.state().lastResult.has_value(); }));
  EXPECT_EQ(notifier.state().lastResult->outcome, WolOutcome::sent);
}

// A send with no route: in a network namespace of its own (no interface up), a child process
// broadcasts the packet, and the failure is the system's reason, not Qt's "Unable to send a
// message".
TEST(WolLive, ASendWithNoRouteSaysWhy) {
  int channel[2];
  ASSERT_EQ(::pipe(channel), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(channel[0]);
    QByteArray answer = "?";
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0) {
      const auto failure = sendBroadcastDatagram(magicPacket(QByteArray::fromHex("0123456789ab")),
                                                 QHostAddress::Broadcast, 9);
      answer = failure ? "F" + failure->toUtf8() : QByteArray("S");
    }
    [[maybe_unused]] const auto written = ::write(channel[1], answer.constData(), answer.size());
    ::_exit(0);
  }
  ::close(channel[1]);
  QByteArray answer;
  char buffer[256];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
  ::close(channel[0]);
  ::waitpid(child, nullptr, 0);
  if (answer == "?") GTEST_SKIP() << "no network namespace of our own here";
  EXPECT_EQ(answer, "F" + QByteArray(std::strerror(ENETUNREACH)));

  // The notifier words it.
  zt::test::ensureQtApp();
  MemoryPreferenceStore store;
  auto sender = std::make_shared<testing::FakeWolSender>();
  WolNotifier notifier(store, sender);
  notifier.sendWakePacket(QStringLiteral("01:23:45:67:89:ab"));
  testing::answer(sender->held.last(), std::optional<QString>(QString::fromUtf8(answer.mid(1))));
  ASSERT_TRUE(zt::test::pumpUntil([&] { return notifier.state().lastResult.has_value(); }));
  EXPECT_EQ(wolToolView(notifier.state(), kWakeNow, english()).resultText,
            QStringLiteral("Failed to send packet: ") + QString::fromUtf8(answer.mid(1)));
}

}  // namespace
}  // namespace zt::app::tools
