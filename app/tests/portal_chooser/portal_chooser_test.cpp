// The desktop's chooser through the file-chooser portal, against a portal of the test's own
// on a private session bus: what each chooser asks the portal, how its answer (chosen,
// cancelled, closed) reaches the caller, and that only a portal that cannot take the request
// hands it to Qt's dialogs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <chrono>
#include <future>

#include "shared/utils/portal_file_chooser.h"
#include "support/qt_app.h"

namespace zt::app {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");

// The portal: records each request and answers it with the code and URIs the test set, or
// with an error as a portal without a chooser behind it does.
class FakePortal : public QDBusVirtualObject {
 public:
  struct Asked {
    QString method;
    QString parentWindow;
    QString title;
    QVariantMap options;
  };
  QList<Asked> asked;
  uint code = 0;
  QStringList uris;
  bool broken = false;

  QString introspect(const QString&) const override { return QString(); }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties")) {
      connection.send(message.createReply(QVariant::fromValue(QDBusVariant(3u))));
      return true;
    }
    if (broken) {
      connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                               QStringLiteral("no chooser")));
      return true;
    }
    const QList<QVariant> args = message.arguments();
    Asked request{message.member(), args.value(0).toString(), args.value(1).toString(),
                  qdbus_cast<QVariantMap>(args.value(2))};
    asked << request;
    QString sender = message.service();
    sender.remove(QLatin1Char(':')).replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString handle = kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') +
                           request.options.value(QStringLiteral("handle_token")).toString();
    connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
    QDBusMessage response = QDBusMessage::createSignal(
        handle, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    response << code << QVariantMap{{QStringLiteral("uris"), uris}};
    connection.send(response);
    return true;
  }
};

// Answers what Qt's dialogs would be asked, without showing any.
class RecordingChooser : public FileChooser {
 public:
  QStringList asked;
  void pickFile(const QString& prompt, PathAnswer answer) override {
    asked << "file " + prompt;
    answer(QStringLiteral("/from/qt"));
  }
  void pickFolder(const QString& prompt, PathAnswer answer) override {
    asked << "folder " + prompt;
    answer(QStringLiteral("/from/qt"));
  }
  void pickFolderIn(const QString& prompt, const QString& start, PathAnswer answer) override {
    asked << "folder " + prompt + " in " + start;
    answer(QStringLiteral("/from/qt"));
  }
  void pickFiles(const QString& prompt, PathsAnswer answer) override {
    asked << "files " + prompt;
    answer({QStringLiteral("/from/qt")});
  }
  void pickSaveFile(const QString& prompt, const QString& name, PathAnswer answer) override {
    asked << "save " + prompt + " as " + name;
    answer(QStringLiteral("/from/qt"));
  }
  void pickFileOfType(const QString& prompt, const QString& label, const QString& extension,
                      PathAnswer answer) override {
    asked << "type " + prompt + " " + label + " " + extension;
    answer(QStringLiteral("/from/qt"));
  }
};

class PortalChooser : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::ensureQtApp(); }

  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
      GTEST_SKIP() << "dbus-daemon is not installed";
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    ASSERT_TRUE(daemon.waitForReadyRead(5000)) << "the private bus did not start";
    address = QString::fromUtf8(daemon.readLine()).trimmed();
    server = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(address, QStringLiteral("portal-side")));
    client = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(address, QStringLiteral("application-side")));
    ASSERT_TRUE(server->isConnected() && client->isConnected());
  }
  void TearDown() override {
    if (server) {
      server->unregisterObject(kPath);
      QDBusConnection::disconnectFromBus(QStringLiteral("portal-side"));
    }
    if (client) QDBusConnection::disconnectFromBus(QStringLiteral("application-side"));
    server.reset();
    client.reset();
    daemon.terminate();
    daemon.waitForFinished(3000);
  }

  void servePortal() {
    ASSERT_TRUE(server->registerVirtualObject(kPath, &portal));
    ASSERT_TRUE(server->registerService(kService));
  }
  PortalFileChooser chooser() {
    auto fallback = std::make_unique<RecordingChooser>();
    qt = fallback.get();
    return PortalFileChooser(*client, std::move(fallback), [] { return QStringLiteral("x11:2a"); });
  }
  template <typename Done>
  static void waitFor(Done done, int limitMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs) QCoreApplication::processEvents();
  }

  QProcess daemon;
  QString address;
  std::unique_ptr<QDBusConnection> server;
  std::unique_ptr<QDBusConnection> client;
  FakePortal portal;
  RecordingChooser* qt = nullptr;
};

TEST_F(PortalChooser, IsUsedOnlyWhereAPortalRuns) {
  // The probe blocks its thread; the test's portal answers on this one, so it probes from
  // another, as a portal in its own process would be asked.
  const auto probe = [&] {
    std::future<bool> answer =
        std::async(std::launch::async, [&] { return PortalFileChooser::available(*client); });
    waitFor([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return answer.get();
  };
  EXPECT_FALSE(probe());
  servePortal();
  EXPECT_TRUE(probe());
  EXPECT_FALSE(PortalFileChooser::available(QDBusConnection(QStringLiteral("no-such-bus"))));
}

TEST_F(PortalChooser, SavingAsksTheDesktopAndAnswersItsPath) {
  servePortal();
  portal.uris = {QStringLiteral("file:///home/ada/Einstellungen%20neu.json")};
  PortalFileChooser portalChooser = chooser();
  std::optional<std::optional<QString>> answer;
  portalChooser.pickSaveFile(QStringLiteral("Einstellungen exportieren"),
                             QStringLiteral("zelmor-tarvo-settings.json"),
                             [&](std::optional<QString> path) { answer = path; });
  waitFor([&] { return answer.has_value(); });
  ASSERT_TRUE(answer.has_value()) << "no answer";
  EXPECT_EQ(*answer, std::optional<QString>(QStringLiteral("/home/ada/Einstellungen neu.json")));
  ASSERT_EQ(portal.asked.size(), 1);
  const FakePortal::Asked& asked = portal.asked.first();
  EXPECT_EQ(asked.method, QStringLiteral("SaveFile"));
  EXPECT_EQ(asked.title, QStringLiteral("Einstellungen exportieren"));
  EXPECT_EQ(asked.parentWindow, QStringLiteral("x11:2a"));
  EXPECT_EQ(asked.options.value(QStringLiteral("current_name")).toString(),
            QStringLiteral("zelmor-tarvo-settings.json"));
  EXPECT_EQ(asked.options.value(QStringLiteral("current_folder")).toByteArray(),
            QFile::encodeName(QDir::homePath()) + QByteArray(1, '\0'));
  EXPECT_TRUE(qt->asked.isEmpty());
}

TEST_F(PortalChooser, FoldersFilesAndTypesAskWhatTheyNeed) {
  servePortal();
  portal.uris = {QStringLiteral("file:///media/usb/Downloads/")};
  PortalFileChooser portalChooser = chooser();
  std::optional<QString> folder;
  portalChooser.pickFolderIn(QStringLiteral("Choose a folder…"), QStringLiteral("/media/usb"),
                             [&](std::optional<QString> path) { folder = path; });
  waitFor([&] { return folder.has_value(); });
  EXPECT_EQ(folder, std::optional<QString>(QStringLiteral("/media/usb/Downloads")));
  ASSERT_EQ(portal.asked.size(), 1);
  EXPECT_EQ(portal.asked[0].method, QStringLiteral("OpenFile"));
  EXPECT_TRUE(portal.asked[0].options.value(QStringLiteral("directory")).toBool());
  EXPECT_EQ(portal.asked[0].options.value(QStringLiteral("current_folder")).toByteArray(),
            QByteArray("/media/usb", 11));

  // Several files: every local one, a remote address left out.
  portal.uris = {QStringLiteral("file:///tmp/a.txt"), QStringLiteral("https://example.com/b"),
                 QStringLiteral("file:///tmp/c%5Cd.txt")};
  QStringList files;
  bool answered = false;
  portalChooser.pickFiles(QStringLiteral("Add files"), [&](QStringList paths) {
    files = paths;
    answered = true;
  });
  waitFor([&] { return answered; });
  EXPECT_EQ(files, (QStringList{"/tmp/a.txt", "/tmp/c\\d.txt"}));
  EXPECT_TRUE(portal.asked[1].options.value(QStringLiteral("multiple")).toBool());

  // A file of one type: the portal's filter list names it with its pattern.
  portal.uris = {QStringLiteral("file:///tmp/s.json")};
  std::optional<QString> file;
  portalChooser.pickFileOfType(QStringLiteral("Import settings"), QStringLiteral("JSON files"),
                               QStringLiteral("json"),
                               [&](std::optional<QString> path) { file = path; });
  waitFor([&] { return file.has_value(); });
  EXPECT_EQ(file, std::optional<QString>(QStringLiteral("/tmp/s.json")));
  const QVariant filters = portal.asked[2].options.value(QStringLiteral("filters"));
  ASSERT_TRUE(filters.canConvert<QDBusArgument>());
  EXPECT_EQ(filters.value<QDBusArgument>().currentSignature(), QStringLiteral("a(sa(us))"));
  EXPECT_TRUE(qt->asked.isEmpty());
}

// The portal's answers: 0 is the chosen file, 1 (cancelled) and 2 (closed another way, as
// Escape does) are the user's "no", with no second chooser after it; only a request the
// portal cannot take opens Qt's chooser in its place, with the same request.
TEST_F(PortalChooser, ClosingIsACancelAndOnlyAFailedCallFallsBack) {
  servePortal();
  portal.uris = {QStringLiteral("file:///home/ada/s.json")};
  struct Case {
    const char* what;
    uint code;
    bool broken;
    std::optional<QString> answer;
    QStringList qtAsked;
  };
  const Case cases[] = {
      {"chosen", 0, false, QStringLiteral("/home/ada/s.json"), {}},
      {"cancelled", 1, false, std::nullopt, {}},
      {"closed another way", 2, false, std::nullopt, {}},
      {"the call failed", 0, true, QStringLiteral("/from/qt"), {"save Export as s.json"}},
  };
  for (const Case& c : cases) {
    PortalFileChooser portalChooser = chooser();
    portal.code = c.code;
    portal.broken = c.broken;
    bool answered = false;
    std::optional<QString> answer = QStringLiteral("unanswered");
    portalChooser.pickSaveFile(QStringLiteral("Export"), QStringLiteral("s.json"),
                               [&](std::optional<QString> path) {
                                 answer = path;
                                 answered = true;
                               });
    waitFor([&] { return answered; });
    // A late second answer would show here.
    waitFor([] { return false; }, 200);
    EXPECT_TRUE(answered) << c.what;
    EXPECT_EQ(answer, c.answer) << c.what;
    EXPECT_EQ(qt->asked, c.qtAsked) << c.what;
  }

  // Every kind of request falls back alike: a folder in its start folder.
  portal.broken = true;
  PortalFileChooser portalChooser = chooser();
  bool answered = false;
  portalChooser.pickFolderIn(QStringLiteral("Folder"), QStringLiteral("/srv"),
                             [&](std::optional<QString>) { answered = true; });
  waitFor([&] { return answered; });
  EXPECT_EQ(qt->asked, QStringList{"folder Folder in /srv"});
}

}  // namespace
}  // namespace zt::app
