#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <optional>

#include "features/tools/presenters/error_toast.h"
#include "features/tools/presenters/hosts_tool_view.h"
#include "features/tools/presenters/tools_services.h"
#include "features/tools/state/hosts_notifier.h"

namespace zt::app::tools {

// The hosts editor's view record and actions for QML; lives while its dialog is open.
// Every failure is shown once as an error toast and then cleared.
class HostsPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::HostsToolView view READ view NOTIFY changed)
  // A flush started here is running.
  Q_PROPERTY(bool flushing READ flushing NOTIFY changed)

 public:
  HostsPresenter(const ToolsServices& services, HostsAccess access, QObject* parent = nullptr);

  HostsToolView view() const;
  bool flushing() const { return flushing_; }
  HostsNotifier& notifier() { return notifier_; }

  Q_INVOKABLE void load() { notifier_.loadHosts(); }
  Q_INVOKABLE void setSearchQuery(const QString& text) { notifier_.setSearchQuery(text); }
  // Adds when both address and host name are given; answers whether it did.
  Q_INVOKABLE bool add(const QString& ip, const QString& hostname, const QString& comment);
  Q_INVOKABLE void toggle(int index) { notifier_.toggleEntry(index); }
  Q_INVOKABLE void remove(int index) { notifier_.removeEntry(index); }
  Q_INVOKABLE void save() { notifier_.save(); }
  Q_INVOKABLE void flushDns();

 signals:
  void changed();

 private:
  void reportErrors();

  const ToolsServices& services_;
  HostsNotifier notifier_;
  bool flushing_ = false;
  ErrorToast errorToast_;
};

}  // namespace zt::app::tools
