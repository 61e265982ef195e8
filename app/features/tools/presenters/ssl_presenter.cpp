#include "features/tools/presenters/ssl_presenter.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

namespace zt::app::tools {

SslPresenter::SslPresenter(std::shared_ptr<TlsProbe> probe, ToolsDesktop& desktop, QObject* parent)
    : QObject(parent), notifier_(std::move(probe)), desktop_(desktop) {
  connect(&notifier_, &SslCheckerNotifier::stateChanged, this, &SslPresenter::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &SslPresenter::changed);
}

SslToolView SslPresenter::view() const {
  return sslToolView(notifier_.state(), QDateTime::currentDateTimeUtc(),
                     *LocalizationScope::shared().tr());
}

void SslPresenter::check(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || notifier_.state().isChecking) return;
  notifier_.check(trimmed);
}

void SslPresenter::copyFingerprint(int index) {
  const QList<CertInfo>& certs = notifier_.state().certs;
  if (index < 0 || index >= certs.size() || certs.at(index).fingerprint.isEmpty()) return;
  desktop_.copy(certs.at(index).fingerprint);
  desktop_.notifySuccess(
      [](const AppLocalizations& l10n) { return l10n.toolSsl_fingerprintCopied(); });
}

}  // namespace zt::app::tools
