#include "features/security/state/security_providers.h"

#include "core/data_folder/tarvo_data_dir.h"
#include "core/preferences/preferences_service.h"
#include "core/providers/app_providers.h"
#include "core/shell/services/notification_service.h"
#include "core/shell/services/platform_paths.h"
#include "core/shell/services/tarvo_platform.h"
#include "core/shell/shell_scope.h"
#include "features/security/models/quarantined_file.h"
#include "features/security/services/shell_audit_feedback.h"
#include "features/security/services/user_places.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "shared/utils/path_text.h"
#include "shared/utils/program_runner.h"

namespace zt::app::security {

namespace {

// macOS marks a quarantined file with its quarantine attribute; Linux has no such mark.
std::function<void(const QString&, const QDateTime&)> quarantineMarker() {
  if (currentPlatform() != TarvoPlatform::macOS) return {};
  auto runner = std::make_shared<ProcessProgramRunner>();
  return [runner](const QString& path, const QDateTime& at) {
    const std::optional<QString> file = qtPath(path);
    if (!file) return;
    runner->run(QStringLiteral("/usr/bin/xattr"),
                {QStringLiteral("-w"), QStringLiteral("com.apple.quarantine"),
                 quarantineAttributeValue(at), *file});
  };
}

}  // namespace

QString quarantineFolder(ProviderScope& scope) {
  if (const std::optional<QString> folder = TarvoDataDir::quarantineDir()) return *folder;
  return scope.read(platformPathsProvider).appData() + QStringLiteral("/ZelmorTarvo/quarantine");
}

const Provider<SecurityCore> securityCoreProvider{
    QStringLiteral("securityCore"),
    [](ProviderScope&) { return std::make_shared<BridgeSecurityCore>(); }};

const Provider<SecurityTabRequest> securityTabRequestProvider{
    QStringLiteral("securityTabRequest"),
    [](ProviderScope&) { return std::make_shared<SecurityTabRequest>(); }};

const Provider<PrivacyNotifier> privacyProvider{
    QStringLiteral("privacy"), [](ProviderScope& scope) {
      return std::make_shared<PrivacyNotifier>(scope.read(securityCoreProvider));
    }};

const Provider<MalwareScanNotifier> malwareScanProvider{
    QStringLiteral("malwareScan"), [](ProviderScope& scope) {
      records::HealthScoreNotifier& health = scope.read(healthScoreProvider);
      return std::make_shared<MalwareScanNotifier>(
          scope.read(securityCoreProvider),
          [&health](int threats) { updateSecurityHealth(health, threats); }, &processScanPlaces);
    }};

const Provider<QuarantineNotifier> quarantineProvider{
    QStringLiteral("quarantine"), [](ProviderScope& scope) {
      SecurityCore& core = scope.read(securityCoreProvider);
      PreferencesService& preferences = scope.read(preferencesServiceProvider);
      QuarantineServices services;
      services.folder = [&scope] { return quarantineFolder(scope); };
      services.refusal = [&core](const QString& path) { return core.deletionRefusal(path); };
      services.moveToTrash = [&core](const QString& path) { return core.moveToTrash(path); };
      services.folderMoved = &TarvoDataDir::quarantineMoved;
      services.restrictToUser = &TarvoDataDir::restrictToUser;
      services.markQuarantined = quarantineMarker();
      services.keepDays = [&preferences] { return preferences.quarantineKeepDays(); };
      services.preferences = &preferences.store();
      services.now = [] { return QDateTime::currentDateTime(); };
      return std::make_shared<QuarantineNotifier>(std::move(services));
    }};

const Provider<IntegrityNotifier> integrityProvider{
    QStringLiteral("integrity"), [](ProviderScope& scope) {
      return std::make_shared<IntegrityNotifier>(scope.read(securityCoreProvider));
    }};

const Provider<FolderEventSource> downloadEventsProvider{
    QStringLiteral("downloadEvents"),
    [](ProviderScope&) { return std::make_shared<FolderEventSource>(&InotifyFolderEvents::open); }};

void notifyFlaggedDownload(const QString& name, std::function<void()> show) {
  NotificationService::instance().warningOf(
      [name](const AppLocalizations& l) { return l.security_downloadFlagged(name); },
      {kit::ActionEntry{[] { return LocalizationScope::shared().tr()->common_show(); },
                        std::move(show)}});
}

const Provider<DownloadWatchServices> downloadWatchServicesProvider{
    QStringLiteral("downloadWatchServices"), [](ProviderScope& scope) {
      SecurityCore& core = scope.read(securityCoreProvider);
      MalwareScanNotifier& malware = scope.read(malwareScanProvider);
      SecurityTabRequest& tabs = scope.read(securityTabRequestProvider);
      auto services = std::make_shared<DownloadWatchServices>();
      services->downloadsFolder = &userDownloadsFolder;
      services->events = scope.read(downloadEventsProvider);
      services->scan = [&core](const QString& path) { return core.scanMalware({path}, 0); };
      services->notifyFlagged = notifyFlaggedDownload;
      services->show = [&malware, &tabs](const QString& path, const MalwareScanResultData& result) {
        malware.showFinding(path, result);
        tabs.request();
        ShellScope::shared().router()->go(QStringLiteral("/security"));
      };
      return services;
    }};

const Provider<DownloadWatchNotifier> downloadWatchProvider{
    QStringLiteral("downloadWatch"), [](ProviderScope& scope) {
      return std::make_shared<DownloadWatchNotifier>(scope.read(downloadWatchServicesProvider));
    }};

}  // namespace zt::app::security
