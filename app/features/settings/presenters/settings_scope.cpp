#include "features/settings/presenters/settings_scope.h"

#include <QJSEngine>

#include "core/account/auth_notifier.h"
#include "core/providers/app_providers.h"
#include "features/settings/presenters/settings_rows.h"
#include "l10n/localization_scope.h"

namespace zt::app::settings {
namespace {

std::unique_ptr<SettingsScope>& sharedSlot() {
  static std::unique_ptr<SettingsScope> scope;
  return scope;
}

const AppLocalizations& catalogue() { return *LocalizationScope::shared().tr(); }

}  // namespace

SettingsScope::SettingsScope(SettingsServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
  notifier_ = std::make_unique<SettingsNotifier>(services_);
  transfer_ = std::make_unique<SettingsTransferNotifier>(services_);
  connect(notifier_.get(), &SettingsNotifier::sectionChanged, this, [this] {
    emit pageChanged();
    emit rowsChanged();
  });
  connect(notifier_.get(), &SettingsNotifier::valuesChanged, this, &SettingsScope::rowsChanged);
  connect(this, &SettingsScope::rowsChanged, this, [this] { rows_.setRows(rowList()); });
  rows_.setRows(rowList());
  if (services_.auth) {
    connect(services_.auth, &account::AuthNotifier::stateChanged, this,
            &SettingsScope::accountChanged);
  }
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this, [this] {
    emit pageChanged();
    emit rowsChanged();
    emit accountChanged();
  });
}

SettingsScope::~SettingsScope() = default;

SettingsScope& SettingsScope::shared() {
  auto& slot = sharedSlot();
  if (!slot)
    slot = std::make_unique<SettingsScope>(SettingsServices::fromScope(sharedProviderScope()));
  return *slot;
}

void SettingsScope::setShared(std::unique_ptr<SettingsScope> scope) {
  sharedSlot() = std::move(scope);
}

SettingsScope* SettingsScope::create(QQmlEngine*, QJSEngine*) {
  SettingsScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

QList<SettingsSectionItem> SettingsScope::sections() const {
  return sectionItems(notifier_->section(), catalogue());
}

QString SettingsScope::sectionKey() const { return settings::sectionKey(notifier_->section()); }

QList<SettingsRow> SettingsScope::rowList() const {
  return sectionRows(notifier_->section(), notifier_->values(), catalogue(), services_.platform);
}

AccountView SettingsScope::account() const {
  return accountView(services_.auth ? services_.auth->state() : account::AuthState{}, catalogue());
}

AboutSectionView SettingsScope::about() const {
  return aboutSectionView(services_.version, year(), catalogue());
}

AboutDialogView SettingsScope::aboutDialog() const {
  return aboutDialogView(services_.version, year(), catalogue());
}

SettingsConfirmView SettingsScope::resetConfirm() const { return resetConfirmView(catalogue()); }

int SettingsScope::year() const {
  return (services_.clock ? services_.clock() : QDateTime::currentDateTime()).date().year();
}

void SettingsScope::selectSection(int section) { notifier_->setSection(sectionAt(section)); }

void SettingsScope::toggle(const QString& key, bool on) { notifier_->toggle(key, on); }

void SettingsScope::choose(const QString& key, const QString& value) {
  notifier_->choose(key, value);
}

void SettingsScope::submitText(const QString& key, const QString& text) {
  notifier_->submitText(key, text);
}

void SettingsScope::slide(const QString& key, double value) { notifier_->slide(key, value); }

void SettingsScope::press(const QString& key) {
  if (key == QLatin1String("advanced.resetAll")) {
    emit resetAsked();
  } else if (key == QLatin1String("advanced.export")) {
    transfer_->exportSettings();
  } else if (key == QLatin1String("advanced.import")) {
    transfer_->importSettings();
  } else {
    notifier_->press(key);
  }
}

void SettingsScope::resetAll() { transfer_->resetAll(); }

void SettingsScope::activateLink(const QString& key) {
  if (key == QLatin1String("licenses")) {
    if (services_.showLicenses) services_.showLicenses();
  } else if (key == QLatin1String("family")) {
    if (services_.showFamily) services_.showFamily();
  } else if (isLegalDocumentLink(key)) {
    if (services_.showLegalDocument) services_.showLegalDocument(key);
  } else if (const QUrl address = aboutLinkAddress(key); address.isValid() && services_.openUrl) {
    services_.openUrl(address);
  }
}

void SettingsScope::signIn() {
  if (!services_.auth) return;
  const account::AuthState& state = services_.auth->state();
  // While the page waits in the browser a new attempt may start; an exchange under way ends first.
  if (!state.isLoading || state.awaitingBrowser) services_.auth->startLogin();
}

void SettingsScope::signOut() {
  if (services_.auth) services_.auth->logout();
}

void SettingsScope::createAccount() {
  if (!services_.openUrl || !services_.portal.isValid()) return;
  QUrl address = services_.portal;
  QString path = address.path();
  while (path.endsWith(QLatin1Char('/'))) path.chop(1);
  address.setPath(path + QStringLiteral("/account/register"));
  services_.openUrl(address);
}

}  // namespace zt::app::settings
