#pragma once

#include "core/providers/provider_scope.h"
#include "features/security/services/security_core.h"
#include "features/security/state/download_watch_notifier.h"
#include "features/security/state/integrity_notifier.h"
#include "features/security/state/malware_scan_notifier.h"
#include "features/security/state/privacy_notifier.h"
#include "features/security/state/quarantine_notifier.h"
#include "features/security/state/security_tab_request.h"

namespace zt::app::security {

// The core as the security centre reaches it.
extern const Provider<SecurityCore> securityCoreProvider;
// The security centre's state, each kept for the whole run.
extern const Provider<SecurityTabRequest> securityTabRequestProvider;
extern const Provider<PrivacyNotifier> privacyProvider;
extern const Provider<MalwareScanNotifier> malwareScanProvider;
extern const Provider<QuarantineNotifier> quarantineProvider;
extern const Provider<IntegrityNotifier> integrityProvider;
// The seams of the download watch, each replaceable in the scope.
extern const Provider<FolderEventSource> downloadEventsProvider;
extern const Provider<DownloadWatchServices> downloadWatchServicesProvider;
// The warning toast for a flagged download (`name` as the watch shows it) with its "Show".
void notifyFlaggedDownload(const QString& name, std::function<void()> show);
extern const Provider<DownloadWatchNotifier> downloadWatchProvider;

// The quarantine folder: the data folder's, else the one under the platform's
// application-support folder.
QString quarantineFolder(ProviderScope& scope);

}  // namespace zt::app::security
