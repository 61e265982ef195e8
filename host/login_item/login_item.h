#pragma once

#include <QString>

#include "services/method_channel.h"
#include "services/xdg_autostart_entry.h"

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

// The application's XDG autostart entry, the same file App's start-at-login switch keeps
// (zmkit::XdgAutostartEntry). An entry switched off by the desktop or starting another
// program counts as not registered; without a known executable the item is "notFound".
class XdgAutostartLoginItem final : public LoginItem {
 public:
  explicit XdgAutostartLoginItem(zmkit::XdgAutostartEntry entry) : entry_(std::move(entry)) {}

  QString status() override;
  QString registerItem() override;
  QString unregisterItem() override;
  QString entryPath() const { return entry_.path(); }

 private:
  zmkit::XdgAutostartEntry entry_;
};

// The "zelmor_tarvo/login_item" channel: "status", "register", "unregister" → status text.
class LoginItemHandler {
 public:
  explicit LoginItemHandler(std::shared_ptr<LoginItem> item) : item_(std::move(item)) {}
  void route(const zmkit::MethodCall& call, const zmkit::MethodResult& result);

 private:
  std::shared_ptr<LoginItem> item_;
};

}  // namespace zt::host
