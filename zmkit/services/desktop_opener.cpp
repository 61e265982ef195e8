#include "services/desktop_opener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>

#include "services/privileged_launch.h"
#include "services/process_group.h"

namespace zt::kit {

namespace {

// xdg-open hands the address to its application and returns; what that application is
// runs on in a session of its own.
constexpr std::chrono::seconds kOpenerDeadline{30};

std::unique_ptr<DesktopOpener>& slot() {
  static std::unique_ptr<DesktopOpener> opener = std::make_unique<LinuxDesktopOpener>();
  return opener;
}
}  // namespace

DesktopOpener& DesktopOpener::current() { return *slot(); }

void DesktopOpener::install(std::unique_ptr<DesktopOpener> opener) {
  slot() = opener ? std::move(opener) : std::make_unique<LinuxDesktopOpener>();
}

bool LinuxDesktopOpener::openUrl(const QUrl& url) {
  if (!url.isValid()) return false;
  const QString opener = systemToolPath(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) return false;
  return launchInOwnSession(opener, {url.toString(QUrl::FullyEncoded)}, kOpenerDeadline);
}

bool LinuxDesktopOpener::revealInFileManager(const QString& absolutePath) {
  const QUrl item = QUrl::fromLocalFile(absolutePath);
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"),
      QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  call << QStringList{item.toString(QUrl::FullyEncoded)} << QString();
  const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
  if (reply.type() == QDBusMessage::ReplyMessage) return true;
  return openUrl(QUrl::fromLocalFile(QFileInfo(absolutePath).absolutePath()));
}

bool ZmDesktop::openAddress(const QString& text) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  if (!url.isValid() ||
      (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
    return false;
  }
  return DesktopOpener::current().openUrl(url);
}

}  // namespace zt::kit
