#include "core/login_item/launch_at_login.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPromise>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <memory>

namespace zt::app::login_item {
namespace {

const QString kAgentFile = QStringLiteral("zelmor_tarvo.plist");

bool writeFile(const QString& path, const QString& text) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text.toUtf8());
  return file.commit();
}

bool removeFile(const QString& path) { return !QFileInfo::exists(path) || QFile::remove(path); }

QFuture<LoginItemState> ready(LoginItemState state) { return QtFuture::makeReadyFuture(state); }

// Asks the host's login-item channel; `fallback` answers "unsupported".
QFuture<LoginItemState> askHost(zmkit::MethodMessenger& messenger, const QString& method,
                                std::function<LoginItemState()> fallback) {
  auto promise = std::make_shared<QPromise<LoginItemState>>();
  promise->start();
  messenger.invokeMethod(
      kLoginItemChannel, method, {},
      [promise, fallback = std::move(fallback)](const zmkit::MethodReply& reply) {
        LoginItemState state = LoginItemState::unavailable;
        if (reply.isSuccess()) state = nativeLoginItemState(reply.value).value_or(fallback());
        promise->addResult(state);
        promise->finish();
      },
      zmkit::MethodMessenger::kNoLimit);
  return promise->future();
}

}  // namespace

std::optional<LoginItemState> nativeLoginItemState(const QVariant& answer) {
  const QString text = answer.typeId() == QMetaType::QString ? answer.toString() : QString();
  if (text == QStringLiteral("unsupported")) return std::nullopt;
  if (text == QStringLiteral("enabled")) return LoginItemState::on;
  if (text == QStringLiteral("notRegistered") || text == QStringLiteral("notFound") ||
      text == QStringLiteral("disabled")) {
    return LoginItemState::off;
  }
  if (text == QStringLiteral("requiresApproval") || text == QStringLiteral("disabledByUser")) {
    return LoginItemState::needsApproval;
  }
  return LoginItemState::unavailable;
}

QString launchAgentPlist(const QString& executable) {
  QString bundle = executable;
  const qsizetype at = executable.indexOf(QStringLiteral(".app/Contents/MacOS/"));
  if (at >= 0) bundle = executable.left(at + 4);
  bundle.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
  bundle.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
  bundle.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
             "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
             "<plist version=\"1.0\">\n"
             "<dict>\n"
             "  <key>Label</key>\n"
             "  <string>zelmor_tarvo</string>\n"
             "  <key>ProgramArguments</key>\n"
             "  <array>\n"
             "    <string>/usr/bin/open</string>\n"
             "    <string>") +
         bundle +
         QStringLiteral(
             "</string>\n"
             "  </array>\n"
             "  <key>RunAtLoad</key>\n"
             "  <true/>\n"
             "</dict>\n"
             "</plist>\n");
}

LaunchAtLogin::LaunchAtLogin(QString platform, QProcessEnvironment environment, QString executable,
                             zmkit::MethodMessenger& messenger)
    : platform_(std::move(platform)),
      environment_(std::move(environment)),
      executable_(std::move(executable)),
      messenger_(&messenger) {}

QString LaunchAtLogin::home() const {
  const QString home = environment_.value(QStringLiteral("HOME"));
  return home.isEmpty() ? environment_.value(QStringLiteral("USERPROFILE")) : home;
}

QString LaunchAtLogin::autostartFile() const { return autostartEntry().path(); }

zmkit::XdgAutostartEntry LaunchAtLogin::autostartEntry() const {
  return zmkit::XdgAutostartEntry::forProcess(environment_, executable_);
}

QString LaunchAtLogin::launchAgentFile() const {
  return home() + QStringLiteral("/Library/LaunchAgents/") + kAgentFile;
}

QFuture<LoginItemState> LaunchAtLogin::state() const {
  if (platform_ == QStringLiteral("linux")) return ready(linuxState());
  if (platform_ == QStringLiteral("macos")) return macState();
  return ready(LoginItemState::unavailable);
}

QFuture<LoginItemState> LaunchAtLogin::setEnabled(bool enabled) const {
  if (platform_ == QStringLiteral("linux")) return ready(linuxSet(enabled));
  if (platform_ == QStringLiteral("macos")) return macSet(enabled);
  return ready(LoginItemState::unavailable);
}

LoginItemState LaunchAtLogin::linuxState() const {
  switch (autostartEntry().state()) {
    case zmkit::XdgAutostartEntry::State::on:
      return LoginItemState::on;
    case zmkit::XdgAutostartEntry::State::off:
      return LoginItemState::off;
    case zmkit::XdgAutostartEntry::State::unreadable:
      break;
  }
  return LoginItemState::unavailable;
}

LoginItemState LaunchAtLogin::linuxSet(bool enabled) const {
  const zmkit::XdgAutostartEntry entry = autostartEntry();
  const QString error = enabled ? entry.write() : entry.remove();
  return error.isEmpty() ? linuxState() : LoginItemState::unavailable;
}

LoginItemState LaunchAtLogin::launchAgentState() const {
  return QFileInfo::exists(launchAgentFile()) ? LoginItemState::on : LoginItemState::off;
}

bool LaunchAtLogin::writeLaunchAgent(bool enabled) const {
  return enabled ? writeFile(launchAgentFile(), launchAgentPlist(executable_))
                 : removeFile(launchAgentFile());
}

QFuture<LoginItemState> LaunchAtLogin::macState() const {
  return askHost(*messenger_, QStringLiteral("status"), [this] { return launchAgentState(); });
}

QFuture<LoginItemState> LaunchAtLogin::macSet(bool enabled) const {
  return askHost(*messenger_, enabled ? QStringLiteral("register") : QStringLiteral("unregister"),
                 [this, enabled] {
                   return writeLaunchAgent(enabled) ? launchAgentState()
                                                    : LoginItemState::unavailable;
                 });
}

LaunchAtLoginNotifier::LaunchAtLoginNotifier(const LaunchAtLogin& service,
                                             LaunchAtLoginPreferenceWriter storePreference,
                                             QObject* parent)
    : QObject(parent), service_(service), storePreference_(std::move(storePreference)) {
  QPointer<LaunchAtLoginNotifier> self(this);
  service_.state().then(this, [self](LoginItemState state) {
    if (self) self->publish(state);
  });
}

void LaunchAtLoginNotifier::set(bool enabled) {
  QPointer<LaunchAtLoginNotifier> self(this);
  service_.setEnabled(enabled).then(this, [self](LoginItemState state) {
    if (!self) return;
    self->publish(state);
    if (self->storePreference_) self->storePreference_(state == LoginItemState::on);
  });
}

void LaunchAtLoginNotifier::publish(LoginItemState state) {
  state_ = state;
  emit stateChanged();
}

}  // namespace zt::app::login_item
