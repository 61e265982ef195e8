#pragma once

#include <QString>

#include "services/method_channel.h"

namespace zt::host {

// The start-at-login registration of the application.
class LoginItem {
 public:
  virtual ~LoginItem() = default;
  // "enabled", "notRegistered", "requiresApproval" or "notFound".
  virtual QString status() = 0;
  // Each answers an error text, empty on success.
  virtual QString registerItem() = 0;
  virtual QString unregisterItem() = 0;
};

// An XDG autostart entry, $XDG_CONFIG_HOME/autostart/zelmor-tarvo.desktop (default
// ~/.config/autostart), that starts the executable at login. An entry switched off by the
// desktop (Hidden=true or X-GNOME-Autostart-enabled=false) counts as not registered;
// without a known executable the item is "notFound".
class XdgAutostartLoginItem final : public LoginItem {
 public:
  XdgAutostartLoginItem(QString configHome, QString executablePath);
  static QString defaultConfigHome();

  QString status() override;
  QString registerItem() override;
  QString unregisterItem() override;
  QString entryPath() const;

 private:
  QString configHome_;
  QString executablePath_;
};

// The Exec value of a desktop entry for one program path: quoted, with the characters the
// desktop-entry format reserves escaped.
QString desktopExecValue(const QString& programPath);

// The "zelmor_tarvo/login_item" channel: "status", "register", "unregister" → status text.
class LoginItemHandler {
 public:
  explicit LoginItemHandler(std::shared_ptr<LoginItem> item) : item_(std::move(item)) {}
  void route(const zmkit::MethodCall& call, const zmkit::MethodResult& result);

 private:
  std::shared_ptr<LoginItem> item_;
};

}  // namespace zt::host
