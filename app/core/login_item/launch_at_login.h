#pragma once

#include <QFuture>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <functional>
#include <optional>

#include "services/method_channel.h"
#include "services/xdg_autostart_entry.h"

namespace zt::app::login_item {

enum class LoginItemState { on, off, needsApproval, unavailable };

// Starts the application when the user logs in: the XDG autostart entry on Linux (the one
// the host's login-item channel keeps too); on macOS the host's login item, or a per-user
// launch agent where the host has none. The branch follows the platform name given at
// construction; an unknown name is `unavailable` throughout. Nothing here fails its
// caller: every error reads as `unavailable`.
class LaunchAtLogin {
 public:
  LaunchAtLogin(QString platform, QProcessEnvironment environment, QString executable,
                zmkit::MethodMessenger& messenger = zmkit::MethodMessenger::shared());

  QFuture<LoginItemState> state() const;
  QFuture<LoginItemState> setEnabled(bool enabled) const;

  // Where the Linux entry and the macOS launch agent live.
  QString autostartFile() const;
  QString launchAgentFile() const;

 private:
  LoginItemState linuxState() const;
  LoginItemState linuxSet(bool enabled) const;
  QFuture<LoginItemState> macState() const;
  QFuture<LoginItemState> macSet(bool enabled) const;
  LoginItemState launchAgentState() const;
  bool writeLaunchAgent(bool enabled) const;
  QString home() const;
  zmkit::XdgAutostartEntry autostartEntry() const;

  QString platform_;
  QProcessEnvironment environment_;
  QString executable_;
  zmkit::MethodMessenger* messenger_;
};

inline const QString kLoginItemChannel = QStringLiteral("zelmor_tarvo/login_item");

// The host's answer as a state; nullopt for "unsupported" (the caller falls back).
std::optional<LoginItemState> nativeLoginItemState(const QVariant& answer);
// The launch agent of a macOS build running from `executable`.
QString launchAgentPlist(const QString& executable);

// The setting `launch_at_login` lives with the preferences; this is how the notifier writes it.
using LaunchAtLoginPreferenceWriter = std::function<void(bool)>;

// The start-at-login switch of the settings page: none until the first reading arrives.
class LaunchAtLoginNotifier : public QObject {
  Q_OBJECT
 public:
  LaunchAtLoginNotifier(const LaunchAtLogin& service, LaunchAtLoginPreferenceWriter storePreference,
                        QObject* parent = nullptr);

  const std::optional<LoginItemState>& state() const { return state_; }
  void set(bool enabled);

 signals:
  void stateChanged();

 private:
  void publish(LoginItemState state);

  const LaunchAtLogin& service_;
  LaunchAtLoginPreferenceWriter storePreference_;
  std::optional<LoginItemState> state_;
};

}  // namespace zt::app::login_item
