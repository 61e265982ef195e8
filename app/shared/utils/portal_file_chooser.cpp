#include "shared/utils/portal_file_chooser.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QUrl>
#include <QWindow>
#include <atomic>
#include <limits>
#include <utility>

namespace zt::app {

// One rule of a portal filter: 0 a glob pattern, 1 a MIME type.
struct PortalFilterRule {
  uint kind = 0;
  QString pattern;
};
// A named filter of the chooser: a(us) under its label.
struct PortalFilter {
  QString label;
  QList<PortalFilterRule> rules;
};

}  // namespace zt::app

Q_DECLARE_METATYPE(zt::app::PortalFilterRule)
Q_DECLARE_METATYPE(zt::app::PortalFilter)

namespace zt::app {

QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilterRule& rule) {
  argument.beginStructure();
  argument << rule.kind << rule.pattern;
  argument.endStructure();
  return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilterRule& rule) {
  argument.beginStructure();
  argument >> rule.kind >> rule.pattern;
  argument.endStructure();
  return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilter& filter) {
  argument.beginStructure();
  argument << filter.label << filter.rules;
  argument.endStructure();
  return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilter& filter) {
  argument.beginStructure();
  argument >> filter.label >> filter.rules;
  argument.endStructure();
  return argument;
}

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kChooserInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
// How long the chooser's version may take to come: the first chooser of the run waits that
// long at most for a portal that hangs.
constexpr int kPortalProbeMilliseconds = 1500;
// Not a code of the portal's: the request itself failed (no chooser behind the portal, the
// portal gone), so the application's own chooser serves instead.
constexpr uint kUnreachable = std::numeric_limits<uint>::max();

void registerPortalTypes() {
  static const bool registered = [] {
    qDBusRegisterMetaType<PortalFilterRule>();
    qDBusRegisterMetaType<QList<PortalFilterRule>>();
    qDBusRegisterMetaType<PortalFilter>();
    qDBusRegisterMetaType<QList<PortalFilter>>();
    return true;
  }();
  Q_UNUSED(registered);
}

// The object path at which the portal answers the request of `token` from `bus`.
QString portalRequestPath(const QDBusConnection& bus, const QString& token) {
  QString sender = bus.baseService();
  sender.remove(QLatin1Char(':')).replace(QLatin1Char('.'), QLatin1Char('_'));
  return kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

QString nextPortalToken() {
  static std::atomic<int> counter{0};
  return QStringLiteral("zelmor_tarvo_%1").arg(++counter);
}

std::optional<QString> firstChosen(const QStringList& paths) {
  return paths.isEmpty() ? std::nullopt : std::optional<QString>(paths.first());
}

}  // namespace

void PortalResponse::response(uint code, const QVariantMap& results) {
  if (answer_) std::exchange(answer_, {})(code, results);
}

PortalFileChooser::PortalFileChooser(QDBusConnection bus, std::unique_ptr<FileChooser> fallback,
                                     std::function<QString()> parentWindow)
    : bus_(std::move(bus)),
      fallback_(std::move(fallback)),
      parentWindow_(std::move(parentWindow)),
      alive_(std::make_shared<bool>(true)) {
  registerPortalTypes();
}

PortalFileChooser::~PortalFileChooser() = default;

bool PortalFileChooser::available(const QDBusConnection& bus) {
  if (!bus.isConnected()) return false;
  QDBusMessage get = QDBusMessage::createMethodCall(
      kPortalService, kPortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
      QStringLiteral("Get"));
  get << kChooserInterface << QStringLiteral("version");
  const QDBusMessage reply = bus.call(get, QDBus::Block, kPortalProbeMilliseconds);
  return reply.type() == QDBusMessage::ReplyMessage;
}

QString PortalFileChooser::applicationWindowHandle() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return QString();
  QWindow* window = QGuiApplication::focusWindow();
  if (!window) {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    if (!windows.isEmpty()) window = windows.first();
  }
  return window ? QStringLiteral("x11:%1").arg(window->winId(), 0, 16) : QString();
}

void PortalFileChooser::ask(const QString& method, const QString& prompt, QVariantMap options,
                            std::function<void(QStringList)> chosen, std::function<void()> failed) {
  const QString token = nextPortalToken();
  options.insert(QStringLiteral("handle_token"), token);
  options.insert(QStringLiteral("modal"), true);

  // The answer is awaited before the request is made, so that it cannot come first.
  auto* waiter = new PortalResponse;
  const QString expected = portalRequestPath(bus_, token);
  auto connected = std::make_shared<QString>(expected);
  QDBusConnection bus = bus_;
  auto done = [bus, waiter, connected]() mutable {
    bus.disconnect(kPortalService, *connected, kRequestInterface, QStringLiteral("Response"),
                   waiter, SLOT(response(uint, QVariantMap)));
    waiter->deleteLater();
  };
  std::weak_ptr<bool> alive = alive_;
  waiter->setAnswer([alive, chosen, failed, done](uint code, const QVariantMap& results) mutable {
    done();
    if (alive.expired()) return;
    if (code == kUnreachable) return failed();
    if (code == 0) {
      return chosen(
          portal_chooser::localPaths(results.value(QStringLiteral("uris")).toStringList()));
    }
    // 1: the user cancelled; 2: the chooser was closed another way (Escape, its window
    // closed). Either is the user's answer: no second chooser opens after it.
    chosen({});
  });
  bus_.connect(kPortalService, expected, kRequestInterface, QStringLiteral("Response"), waiter,
               SLOT(response(uint, QVariantMap)));

  QDBusMessage call =
      QDBusMessage::createMethodCall(kPortalService, kPortalPath, kChooserInterface, method);
  call << (parentWindow_ ? parentWindow_() : QString()) << prompt << options;
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), waiter);
  QObject::connect(
      watcher, &QDBusPendingCallWatcher::finished, waiter,
      [bus, waiter, watcher, connected, expected]() mutable {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
          waiter->response(kUnreachable, {});
          return;
        }
        // Older portals answer on a path of their own choosing.
        const QString handle = reply.value().path();
        if (handle == expected) return;
        bus.disconnect(kPortalService, expected, kRequestInterface, QStringLiteral("Response"),
                       waiter, SLOT(response(uint, QVariantMap)));
        *connected = handle;
        bus.connect(kPortalService, handle, kRequestInterface, QStringLiteral("Response"), waiter,
                    SLOT(response(uint, QVariantMap)));
      });
}

void PortalFileChooser::pickFile(const QString& prompt, PathAnswer answer) {
  ask(
      QStringLiteral("OpenFile"), prompt, {},
      [answer](const QStringList& paths) { answer(firstChosen(paths)); },
      [this, prompt, answer] { fallback_->pickFile(prompt, answer); });
}

void PortalFileChooser::pickFolder(const QString& prompt, PathAnswer answer) {
  pickFolderIn(prompt, QDir::homePath(), std::move(answer));
}

void PortalFileChooser::pickFolderIn(const QString& prompt, const QString& initialDirectory,
                                     PathAnswer answer) {
  QVariantMap options{{QStringLiteral("directory"), true}};
  const QString start = initialDirectory.isEmpty() ? QDir::homePath() : initialDirectory;
  options.insert(QStringLiteral("current_folder"), portal_chooser::folderBytes(start));
  ask(
      QStringLiteral("OpenFile"), prompt, options,
      [answer](const QStringList& paths) {
        const std::optional<QString> folder = firstChosen(paths);
        answer(folder ? std::optional<QString>(file_picker::normalizeFolder(*folder))
                      : std::nullopt);
      },
      [this, prompt, initialDirectory, answer] {
        fallback_->pickFolderIn(prompt, initialDirectory, answer);
      });
}

void PortalFileChooser::pickFiles(const QString& prompt, PathsAnswer answer) {
  ask(
      QStringLiteral("OpenFile"), prompt, {{QStringLiteral("multiple"), true}},
      [answer](const QStringList& paths) { answer(file_picker::cleanPaths(paths)); },
      [this, prompt, answer] { fallback_->pickFiles(prompt, answer); });
}

void PortalFileChooser::pickSaveFile(const QString& prompt, const QString& defaultName,
                                     PathAnswer answer) {
  const QVariantMap options{
      {QStringLiteral("current_name"), defaultName},
      {QStringLiteral("current_folder"), portal_chooser::folderBytes(QDir::homePath())}};
  ask(
      QStringLiteral("SaveFile"), prompt, options,
      [answer](const QStringList& paths) { answer(firstChosen(paths)); },
      [this, prompt, defaultName, answer] {
        fallback_->pickSaveFile(prompt, defaultName, answer);
      });
}

void PortalFileChooser::pickFileOfType(const QString& prompt, const QString& typeLabel,
                                       const QString& extension, PathAnswer answer) {
  const PortalFilter filter{typeLabel, {{0, QStringLiteral("*.") + extension}}};
  const QVariantMap options{
      {QStringLiteral("filters"), QVariant::fromValue(QList<PortalFilter>{filter})},
      {QStringLiteral("current_filter"), QVariant::fromValue(filter)},
      {QStringLiteral("current_folder"), portal_chooser::folderBytes(QDir::homePath())}};
  ask(
      QStringLiteral("OpenFile"), prompt, options,
      [answer](const QStringList& paths) { answer(firstChosen(paths)); },
      [this, prompt, typeLabel, extension, answer] {
        fallback_->pickFileOfType(prompt, typeLabel, extension, answer);
      });
}

namespace portal_chooser {

QStringList localPaths(const QStringList& uris) {
  QStringList paths;
  for (const QString& uri : uris) {
    const QUrl url(uri);
    if (url.isLocalFile()) paths << url.toLocalFile();
  }
  return paths;
}

QByteArray folderBytes(const QString& folder) {
  QByteArray bytes = QFile::encodeName(folder);
  bytes.append('\0');
  return bytes;
}

}  // namespace portal_chooser
}  // namespace zt::app
