// The update service against a local HTTPS server with a throwaway authority: the exact
// request, the answers it understands, its time limits and redirects, and the installer
// download with its verification, cancel and clean-up.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "app_update/app_update_service.h"
#include "tls_test_server.h"

namespace zt::kit {
namespace {

using testing::TlsTestServer;
using Exchange = TlsTestServer::Exchange;
using Request = TlsTestServer::Request;

bool spinUntil(const std::function<bool()>& done, int milliseconds = 10000) {
  QDeadlineTimer deadline(milliseconds);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

QByteArray installerBytes(int size) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31 + 7) % 251);
  return bytes;
}

QString sha256(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { makeService(server.base()); }

  void makeService(const QString& base, NetworkLimits limits = {}) {
    UpdateServiceConfig config;
    config.baseUrl = QUrl(base);
    config.package = {QStringLiteral("1.1.0"), QStringLiteral("42")};
    config.extraAuthorities = {server.authority()};
    config.limits = limits;
    service = std::make_unique<AppUpdateService>(
        config,
        [this](UpdateLogLevel, const QString& message, const QString& tag) {
          log << tag + QStringLiteral(": ") + message;
        },
        [this] { return context; }, [] { return std::optional<QString>(); });
  }

  std::optional<UpdateResult<std::optional<AppVersion>>> check(bool preRelease = false) {
    std::optional<UpdateResult<std::optional<AppVersion>>> result;
    service->checkForUpdates(preRelease, [&](auto answer) { result = std::move(answer); });
    spinUntil([&] { return result.has_value(); });
    return result;
  }

  DownloadInfo installer(const QByteArray& path, const QString& checksum,
                         const QString& filename = QStringLiteral("zelmor-tarvo_1.2.0_amd64.deb")) {
    DownloadInfo info;
    info.platform = QStringLiteral("linux_deb");
    info.url = server.base() + QString::fromLatin1(path);
    info.filename = filename;
    info.checksum = checksum;
    return info;
  }

  std::optional<UpdateResult<QString>> download(const DownloadInfo& info) {
    std::optional<UpdateResult<QString>> result;
    startDownload(info, result);
    spinUntil([&] { return result.has_value(); });
    return result;
  }
  void startDownload(const DownloadInfo& info, std::optional<UpdateResult<QString>>& result) {
    service->downloadInstaller(
        info, folder.path(), [this](double fraction, qint64, qint64) { fractions << fraction; },
        [&result](UpdateResult<QString> answer) { result = std::move(answer); });
  }
  QStringList folderEntries() const {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  void serveInstaller(const QByteArray& path, const QByteArray& bytes) {
    server.on(path, [bytes](const Request&, Exchange& exchange) {
      exchange.answer(200, bytes, "application/octet-stream");
    });
  }
  void serveRelease(const QByteArray& json) {
    server.on("/api/public/app/latest",
              [json](const Request&, Exchange& exchange) { exchange.answer(200, json); });
  }

  TlsTestServer server;
  QTemporaryDir folder;
  InstallContext context = [] {
    InstallContext c;
    c.os = QStringLiteral("linux");
    c.arch = QStringLiteral("x64");
    c.executable = QStringLiteral("/usr/bin/zelmor-tarvo");
    c.fileExists = [](const QString& path) { return path == QLatin1String("/usr/bin/dpkg"); };
    return c;
  }();
  std::unique_ptr<AppUpdateService> service;
  QStringList log;
  QList<double> fractions;
};

TEST_F(ServiceTest, NoUpdateIsAnAnswerWithoutContentAndTheRequestIsExact) {
  server.on("/api/public/app/latest", [](const Request&, Exchange& e) { e.answer(204, {}); });
  const auto result = check();
  ASSERT_TRUE(result && result->ok());
  EXPECT_FALSE(result->value().has_value());
  ASSERT_EQ(server.requests.size(), 1);
  const Request& request = server.requests[0];
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target,
            "/api/public/app/latest?platform=linux&arch=x64&currentVersion=1.1.0"
            "&application=ZELMOR_TARVO");
  EXPECT_EQ(request.headers.value("accept"), "application/json");
  EXPECT_EQ(request.headers.value("user-agent"), "ZelmorTarvo/1.1.0 (linux)");
}

TEST_F(ServiceTest, ANewerReleaseIsAnsweredAndPreReleasesAreAskedForByName) {
  serveRelease(R"({"version": "1.2.0", "releaseName": "Spring",
                   "downloads": {"linux_deb": {"url": "https://x/z.deb", "filename": "z.deb"}}})");
  auto result = check();
  ASSERT_TRUE(result && result->ok());
  ASSERT_TRUE(result->value().has_value());
  EXPECT_EQ(result->value()->version, QStringLiteral("1.2.0"));
  EXPECT_FALSE(result->value()->isCritical);
  EXPECT_FALSE(server.requests.last().target.contains("includePreRelease"));

  serveRelease(R"({"version": "1.1.1", "isCritical": true})");
  result = check(true);
  ASSERT_TRUE(result && result->ok() && result->value());
  EXPECT_TRUE(result->value()->isCritical);
  EXPECT_TRUE(server.requests.last().target.endsWith("&includePreRelease=true"));
}

TEST_F(ServiceTest, APreReleaseOrTheRunningVersionIsNoUpdate) {
  for (const char* version : {"1.1.0-beta.3", "1.1.0", "v1.1", "1.0.9"}) {
    serveRelease(QByteArray(R"({"version": ")") + version + "\"}");
    const auto result = check();
    ASSERT_TRUE(result && result->ok()) << version;
    EXPECT_FALSE(result->value().has_value()) << version;
  }
}

TEST_F(ServiceTest, FailedChecksSayWhy) {
  struct Case {
    int status;
    QByteArray body;
    const char* code;
    const char* messageStart;
  };
  for (const Case& c : {Case{500, "{}", "CHECK_FAILED", "Failed to check for updates: 500"},
                        Case{200, "{not json", "PARSE_ERROR", "Invalid response format: "},
                        Case{200, R"({"version": "2.0", "releasedAt": "soon"})", "PARSE_ERROR",
                             "Invalid response format: "},
                        Case{200, "[1, 2]", "", "Invalid release"},
                        Case{200, R"({"version": 2})", "", "Invalid release field"}}) {
    server.on("/api/public/app/latest",
              [c](const Request&, Exchange& e) { e.answer(c.status, c.body); });
    const auto result = check();
    ASSERT_TRUE(result && !result->ok()) << c.body.toStdString();
    EXPECT_EQ(result->failure().code(), QString::fromLatin1(c.code)) << c.body.toStdString();
    EXPECT_TRUE(result->failure().message().startsWith(QString::fromLatin1(c.messageStart)))
        << result->failure().message().toStdString();
  }
}

TEST_F(ServiceTest, ASlowServerEndsAsANetworkErrorAtTheTimeLimit) {
  makeService(server.base(), {std::chrono::milliseconds(400), std::chrono::milliseconds(400)});
  server.on("/api/public/app/latest", [](const Request&, Exchange&) {});  // never answers
  const auto result = check();
  ASSERT_TRUE(result && !result->ok());
  EXPECT_EQ(result->failure().code(), QStringLiteral("NETWORK_ERROR"));
  EXPECT_EQ(result->failure().message(), QStringLiteral("Network error: timed out"));
  EXPECT_TRUE(log.contains("AppUpdate: Network error checking for updates: timed out"));
}

TEST_F(ServiceTest, RedirectsGoOnlyToSafeAddresses) {
  server.on("/api/public/app/latest", [this](const Request&, Exchange& e) {
    e.head(302, {{"Location", server.base().toLatin1() + "/moved"}, {"Content-Length", "0"}});
    e.close();
  });
  server.on("/moved", [](const Request&, Exchange& e) { e.answer(204, {}); });
  auto result = check();
  ASSERT_TRUE(result && result->ok());
  EXPECT_EQ(server.requests.last().target, "/moved");

  server.on("/api/public/app/latest", [](const Request&, Exchange& e) {
    e.head(302, {{"Location", "http://updates.example.invalid/latest"}, {"Content-Length", "0"}});
    e.close();
  });
  result = check();
  ASSERT_TRUE(result && !result->ok());
  EXPECT_EQ(result->failure().code(), QStringLiteral("NETWORK_ERROR"));
  EXPECT_TRUE(result->failure().message().contains(QLatin1String("refused")));
}

TEST_F(ServiceTest, TheQueryOfTheBaseAddressIsReplacedAndAMissingProcessorLeftOut) {
  context.arch.reset();
  makeService(server.base() + QStringLiteral("/portal?channel=beta#top"));
  server.on("/portal/api/public/app/latest",
            [](const Request&, Exchange& e) { e.answer(204, {}); });
  ASSERT_TRUE(check()->ok());
  EXPECT_EQ(server.requests.last().target,
            "/portal/api/public/app/latest?platform=linux&currentVersion=1.1.0"
            "&application=ZELMOR_TARVO");
}

TEST_F(ServiceTest, ACopyTheSystemUpdatesAsksNothingAndDownloadsNothing) {
  context.environment[QStringLiteral("FLATPAK_ID")] = QStringLiteral("com.zelmor.Tarvo");
  auto result = check();
  ASSERT_TRUE(result && result->ok());
  EXPECT_FALSE(result->value().has_value());
  const auto saved = download(installer("/z.deb", QString()));
  ASSERT_TRUE(saved && !saved->ok());
  EXPECT_EQ(saved->failure().code(), QStringLiteral("MANAGED_BY_SYSTEM"));
  EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(ServiceTest, AVerifiedInstallerIsSavedBesideAnEarlierFileOfTheSameName) {
  const QByteArray bytes = installerBytes(300 * 1024);
  serveInstaller("/files/z.deb", bytes);
  QFile earlier(folder.filePath("zelmor-tarvo_1.2.0_amd64.deb"));
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("an older download");
  earlier.close();

  const auto saved = download(installer("/files/z.deb", QStringLiteral("sha256:") + sha256(bytes)));
  ASSERT_TRUE(saved && saved->ok()) << saved->failure().message().toStdString();
  EXPECT_EQ(saved->value(), folder.filePath("zelmor-tarvo_1.2.0_amd64 (1).deb"));
  QFile file(saved->value());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), bytes);
  ASSERT_FALSE(fractions.isEmpty());
  EXPECT_DOUBLE_EQ(fractions.last(), 1.0);
  EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
  EXPECT_EQ(folderEntries(),
            (QStringList{"zelmor-tarvo_1.2.0_amd64 (1).deb", "zelmor-tarvo_1.2.0_amd64.deb"}));

  // Asked again, the verified copy is answered without a request.
  const qsizetype requests = server.requests.size();
  const auto again = download(installer("/files/z.deb", sha256(bytes).toUpper()));
  ASSERT_TRUE(again && again->ok());
  EXPECT_EQ(again->value(), folder.filePath("zelmor-tarvo_1.2.0_amd64 (1).deb"));
  EXPECT_EQ(server.requests.size(), requests);
  EXPECT_TRUE(log.contains("AppUpdate: Update already saved: " + again->value()));
}

TEST_F(ServiceTest, AWrongChecksumLeavesNothingBehind) {
  serveInstaller("/files/z.deb", installerBytes(64 * 1024));
  const auto saved = download(installer("/files/z.deb", sha256("something else")));
  ASSERT_TRUE(saved && !saved->ok());
  EXPECT_EQ(saved->failure().code(), QStringLiteral("CHECKSUM_FAILED"));
  EXPECT_EQ(saved->failure().message(), QStringLiteral("Checksum verification failed"));
  EXPECT_TRUE(folderEntries().isEmpty()) << folderEntries().join(", ").toStdString();
  EXPECT_TRUE(
      log.contains("AppUpdate: Checksum verification failed for: zelmor-tarvo_1.2.0_amd64.deb"));
}

TEST_F(ServiceTest, AnInstallerWithoutAChecksumIsSavedButNotCalledVerified) {
  const QByteArray bytes = installerBytes(4096);
  serveInstaller("/files/z.deb", bytes);
  const auto saved = download(installer("/files/z.deb", QString()));
  ASSERT_TRUE(saved && saved->ok());
  EXPECT_EQ(folderEntries(), QStringList{"zelmor-tarvo_1.2.0_amd64.deb"});
  EXPECT_TRUE(log.contains(
      "AppUpdate: No checksum for zelmor-tarvo_1.2.0_amd64.deb: the file is saved unverified"));
  // Without a checksum no earlier copy counts: the next download makes a new file.
  ASSERT_TRUE(download(installer("/files/z.deb", QString()))->ok());
  EXPECT_EQ(folderEntries().size(), 2);
}

TEST_F(ServiceTest, ADownloadCutHalfWayIsANetworkErrorAndLeavesNoPartialFile) {
  const QByteArray bytes = installerBytes(200 * 1024);
  server.on("/files/z.deb", [bytes](const Request&, Exchange& e) {
    e.head(200, {{"Content-Length", QByteArray::number(bytes.size())}});
    e.body(bytes.left(bytes.size() / 2));
    e.close();
  });
  const auto saved = download(installer("/files/z.deb", sha256(bytes)));
  ASSERT_TRUE(saved && !saved->ok());
  EXPECT_EQ(saved->failure().code(), QStringLiteral("NETWORK_ERROR"));
  EXPECT_TRUE(
      saved->failure().message().startsWith(QLatin1String("Network error during download: ")));
  EXPECT_TRUE(folderEntries().isEmpty()) << folderEntries().join(", ").toStdString();
}

TEST_F(ServiceTest, ReadingStopsPastTheAnnouncedSize) {
  const QByteArray bytes = installerBytes(100 * 1024);
  server.on("/files/z.deb", [bytes](const Request&, Exchange& e) {
    e.head(200);  // no length: the body runs until the server closes
    e.body(bytes);
    e.close();
  });
  DownloadInfo info = installer("/files/z.deb", QString());
  info.fileSize = 10 * 1024;
  const auto saved = download(info);
  ASSERT_TRUE(saved && !saved->ok());
  EXPECT_EQ(saved->failure().code(), QStringLiteral("NETWORK_ERROR"));
  EXPECT_TRUE(saved->failure().message().contains(QLatin1String("more data than the announced")));
  EXPECT_TRUE(folderEntries().isEmpty()) << folderEntries().join(", ").toStdString();
}

TEST_F(ServiceTest, AStalledDownloadEndsAtTheTimeLimit) {
  makeService(server.base(), {std::chrono::milliseconds(5000), std::chrono::milliseconds(400)});
  const QByteArray bytes = installerBytes(64 * 1024);
  server.on("/files/z.deb", [bytes](const Request&, Exchange& e) {
    e.head(200, {{"Content-Length", QByteArray::number(bytes.size())}});
    e.body(bytes.left(1024));  // and then nothing
  });
  const auto saved = download(installer("/files/z.deb", sha256(bytes)));
  ASSERT_TRUE(saved && !saved->ok());
  EXPECT_EQ(saved->failure().message(), QStringLiteral("Network error during download: timed out"));
  EXPECT_TRUE(folderEntries().isEmpty()) << folderEntries().join(", ").toStdString();
}

TEST_F(ServiceTest, CancellingAStalledDownloadEndsItAtOnceAndTheNextOneSucceeds) {
  const QByteArray bytes = installerBytes(128 * 1024);
  server.on("/files/stalled.deb", [bytes](const Request&, Exchange& e) {
    e.head(200, {{"Content-Length", QByteArray::number(bytes.size())}});
    e.body(bytes.left(bytes.size() / 4));
  });
  serveInstaller("/files/z.deb", bytes);
  std::optional<UpdateResult<QString>> stalled;
  startDownload(installer("/files/stalled.deb", sha256(bytes)), stalled);
  ASSERT_TRUE(spinUntil([&] { return !fractions.isEmpty() && fractions.last() >= 0.25; }));
  ASSERT_TRUE(QFile::exists(folder.filePath("zelmor-tarvo_1.2.0_amd64.deb.part")));
  service->cancelDownload();
  ASSERT_TRUE(spinUntil([&] { return stalled.has_value(); }, 1000));
  ASSERT_FALSE(stalled->ok());
  EXPECT_EQ(stalled->failure().code(), QStringLiteral("DOWNLOAD_CANCELLED"));
  EXPECT_TRUE(folderEntries().isEmpty()) << folderEntries().join(", ").toStdString();

  const auto saved = download(installer("/files/z.deb", sha256(bytes)));
  ASSERT_TRUE(saved && saved->ok()) << saved->failure().message().toStdString();
  EXPECT_EQ(folderEntries(), QStringList{"zelmor-tarvo_1.2.0_amd64.deb"});
}

TEST_F(ServiceTest, RefusedDownloads) {
  server.on("/files/missing.deb", [](const Request&, Exchange& e) { e.answer(404, "gone"); });
  auto saved = download(installer("/files/missing.deb", QString()));
  ASSERT_TRUE(saved && !saved->ok());
  EXPECT_EQ(saved->failure().code(), QStringLiteral("DOWNLOAD_FAILED"));
  EXPECT_EQ(saved->failure().message(), QStringLiteral("Download failed: 404"));

  DownloadInfo plain = installer("/files/z.deb", QString());
  plain.url = QStringLiteral("http://downloads.example.invalid/z.deb");
  const qsizetype requests = server.requests.size();
  saved = download(plain);
  ASSERT_TRUE(saved && !saved->ok());
  EXPECT_EQ(saved->failure().code(), QStringLiteral("DOWNLOAD_FAILED"));
  EXPECT_EQ(server.requests.size(), requests);

  saved = download(installer("/files/z.deb", QString(), QStringLiteral("../..")));
  ASSERT_TRUE(saved && !saved->ok());
  EXPECT_EQ(saved->failure().code(), QStringLiteral("INVALID_FILENAME"));

  const QString missing = folder.filePath("missing");
  std::optional<UpdateResult<QString>> result;
  service->downloadInstaller(installer("/files/z.deb", QString()), missing, {},
                             [&](UpdateResult<QString> answer) { result = std::move(answer); });
  ASSERT_TRUE(spinUntil([&] { return result.has_value(); }));
  EXPECT_EQ(result->failure().code(), QStringLiteral("FOLDER_NOT_WRITABLE"));
  EXPECT_EQ(result->failure().message(), QStringLiteral("Cannot save in ") + missing);
  EXPECT_TRUE(folderEntries().isEmpty()) << folderEntries().join(", ").toStdString();
}

}  // namespace
}  // namespace zt::kit
