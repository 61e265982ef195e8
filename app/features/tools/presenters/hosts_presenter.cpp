#include "features/tools/presenters/hosts_presenter.h"

#include <QFutureWatcher>
#include <QPointer>

#include "l10n/localization_scope.h"

namespace zt::app::tools {

HostsPresenter::HostsPresenter(const ToolsServices& services, HostsAccess access, QObject* parent)
    : QObject(parent), services_(services), notifier_(std::move(access)) {
  connect(&notifier_, &HostsNotifier::stateChanged, this, &HostsPresenter::reportErrors);
  connect(&notifier_, &HostsNotifier::stateChanged, this, &HostsPresenter::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &HostsPresenter::changed);
}

HostsToolView HostsPresenter::view() const {
  return hostsToolView(notifier_.state(), *LocalizationScope::shared().tr());
}

bool HostsPresenter::add(const QString& ip, const QString& hostname, const QString& comment) {
  if (ip.trimmed().isEmpty() || hostname.trimmed().isEmpty()) return false;
  notifier_.addEntry(ip, hostname, comment);
  return true;
}

void HostsPresenter::flushDns() {
  if (flushing_) return;
  flushing_ = true;
  emit changed();
  auto* watcher = new QFutureWatcher<bool>(this);
  connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher] {
    watcher->deleteLater();
    flushing_ = false;
    const bool flushed = !watcher->future().isCanceled() && watcher->future().result();
    if (flushed) {
      services_.desktop->notifySuccess(
          [](const AppLocalizations& l10n) { return l10n.toolHosts_dnsFlushed(); });
    }
    emit changed();
  });
  watcher->setFuture(notifier_.flushDns());
}

void HostsPresenter::reportErrors() {
  errorToast_.report(notifier_.state().errorText(*LocalizationScope::shared().tr()),
                     *services_.desktop, [this] { notifier_.clearError(); });
}

}  // namespace zt::app::tools
