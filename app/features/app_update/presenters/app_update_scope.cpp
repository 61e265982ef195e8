#include "features/app_update/presenters/app_update_scope.h"

#include <QFileInfo>
#include <QJSEngine>

#include "app_update/release_notes.h"
#include "core/providers/app_providers.h"
#include "core/shell/services/notification_service.h"
#include "features/app_update/services/app_update_providers.h"
#include "features/app_update/services/tarvo_update_labels.h"
#include "features/app_update/services/update_folder_picker.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "notifications/zm_clipboard.h"
#include "services/desktop_opener.h"

namespace zt::app {
namespace {

std::unique_ptr<AppUpdateScope>& sharedSlot() {
  static std::unique_ptr<AppUpdateScope> scope;
  return scope;
}

// The part of an element key after "update-bar-", "update-dialog-" and the like.
QString actionOf(const QString& key) { return key.section(QLatin1Char('-'), 2); }

}  // namespace

AppUpdateServices AppUpdateServices::fromScope(ProviderScope& scope) {
  AppUpdateServices services;
  services.controller = &scope.read(appUpdateControllerProvider);
  services.clock = [] { return QDateTime::currentDateTime(); };
  services.labels = [] { return buildTarvoUpdateLabels(); };
  services.pickFolder = &pickUpdateFolder;
  services.openDownloadPage = [&scope] {
    return app::openDownloadPage(scope.read(appUpdateDependenciesProvider));
  };
  services.openLink = [](const QUrl& link) { return kit::DesktopOpener::current().openUrl(link); };
  services.copyText = [](const QString& text) { kit::ZmClipboard::setText(text); };
  services.folderNotOpened = [](const QString& folder) {
    NotificationService::instance().errorOf(
        [folder](const AppLocalizations& l10n) { return l10n.updateFolderNotOpened(folder); });
  };
  return services;
}

AppUpdateScope::AppUpdateScope(AppUpdateServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
  labels_ = services_.labels();
  if (services_.controller) {
    connect(services_.controller.data(), &kit::AppUpdateController::stateChanged, this,
            &AppUpdateScope::refresh);
  }
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this, [this] {
    labels_ = services_.labels();
    refresh();
  });
  refresh();
}

AppUpdateScope& AppUpdateScope::shared() {
  auto& slot = sharedSlot();
  if (!slot) {
    slot = std::make_unique<AppUpdateScope>(AppUpdateServices::fromScope(sharedProviderScope()));
  }
  return *slot;
}

void AppUpdateScope::setShared(std::unique_ptr<AppUpdateScope> scope) {
  sharedSlot() = std::move(scope);
}

AppUpdateScope* AppUpdateScope::create(QQmlEngine*, QJSEngine*) {
  AppUpdateScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

void AppUpdateScope::refresh() {
  const kit::AppUpdateController* controller = services_.controller.data();
  if (!controller) {
    bar_ = {};
    barActions_.setActions({});
    emit changed();
    return;
  }
  const kit::UpdateScreenInput input =
      kit::UpdateScreenInput::of(*controller, services_.clock(), kProductName);
  bar_ = kit::updateBarView(input, labels_);
  details_ = kit::updateDetailsView(input, labels_);
  check_ = kit::updateCheckView(input, labels_);
  card_ = kit::updateSettingsCardView(input, labels_);
  barActions_.setActions(bar_.actions);
  detailsActions_.setActions(details_.actions);
  checkActions_.setActions(check_.actions);
  emit changed();
}

bool AppUpdateScope::act(const QString& key) {
  const QString action = actionOf(key);
  if (action == QLatin1String("close")) return true;
  kit::AppUpdateController* controller = services_.controller.data();
  if (!controller) return false;
  if (action == QLatin1String("skip")) return controller->skip();
  runControllerAction(action);
  // The check dialog makes way for the dialog it opens.
  return key == QLatin1String("update-dialog-details") ||
         key == QLatin1String("update-dialog-download");
}

void AppUpdateScope::runControllerAction(const QString& action) {
  kit::AppUpdateController& controller = *services_.controller;
  if (action == QLatin1String("details")) {
    openDetails();
  } else if (action == QLatin1String("download") || action == QLatin1String("download-another")) {
    openDownload();
  } else if (action == QLatin1String("open-download-page")) {
    if (services_.openDownloadPage) services_.openDownloadPage();
  } else if (action == QLatin1String("later")) {
    controller.postpone();
  } else if (action == QLatin1String("cancel")) {
    controller.cancelDownload();
  } else if (action == QLatin1String("show-in-folder")) {
    showInFolder();
  } else if (action == QLatin1String("retry")) {
    controller.retry();
  } else if (action == QLatin1String("unskip")) {
    controller.unskip();
  }
}

void AppUpdateScope::showInFolder() {
  kit::AppUpdateController& controller = *services_.controller;
  const std::optional<QString> saved = controller.state().downloadedInstallerPath;
  if (!saved || controller.showInFolder() || !services_.folderNotOpened) return;
  // Nothing showed it: said, with the folder, so the user can go there.
  services_.folderNotOpened(QFileInfo(*saved).absolutePath());
}

void AppUpdateScope::openCheck() {
  if (services_.controller) services_.controller->check(true);
  emit dialogRequested(QStringLiteral("check"));
}

void AppUpdateScope::openDetails() { emit dialogRequested(QStringLiteral("details")); }

void AppUpdateScope::openDownload() { emit dialogRequested(QStringLiteral("download")); }

void AppUpdateScope::setAutoCheck(bool enabled) {
  if (services_.controller) services_.controller->setAutoCheck(enabled);
}

void AppUpdateScope::copyCommand() {
  if (details_.saved && details_.savedFile.hasCommand && services_.copyText) {
    services_.copyText(details_.savedFile.command);
  }
}

QString AppUpdateScope::notesHtml(const QString& markdown, const QColor& linkColor) const {
  return markdown.isEmpty() ? QString() : kit::releaseNotesHtml(markdown, linkColor);
}

bool AppUpdateScope::openNoteLink(const QString& link) {
  const QUrl url(link.trimmed(), QUrl::StrictMode);
  if (!kit::isOpenableNoteLink(url) || !services_.openLink) return false;
  return services_.openLink(url);
}

kit::UpdateDownloadSession* AppUpdateScope::newDownloadSession(QObject* owner) {
  if (!services_.controller) return nullptr;
  auto* session =
      new kit::UpdateDownloadSession(*services_.controller, labels_, services_.pickFolder, owner);
  session->load();
  return session;
}

}  // namespace zt::app
