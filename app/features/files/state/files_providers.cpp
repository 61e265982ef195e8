#include "features/files/state/files_providers.h"

#include "core/providers/app_providers.h"
#include "features/files/services/shell_files_feedback.h"
#include "shared/utils/path_text.h"
#include "shared/utils/platform_utils.h"

namespace zt::app::files {

QString startFolder() {
  return pathTextOf(platform_utils::homeDirectory().value_or(QStringLiteral("/")));
}

const Provider<FilesCore> filesCoreProvider{QStringLiteral("filesCore"), [](ProviderScope&) {
                                              return std::make_shared<BridgeFilesCore>();
                                            }};

const Provider<FilesFeedback> filesFeedbackProvider{
    QStringLiteral("filesFeedback"), [](ProviderScope& scope) {
      return std::make_shared<ShellFilesFeedback>(ShellFilesFeedback::Services{
          scope.read(notificationServiceProvider), scope.read(activityProvider),
          scope.read(missionRecordProvider)});
    }};

const Provider<DuplicatesNotifier> duplicatesProvider{
    QStringLiteral("duplicates"), [](ProviderScope& scope) {
      return std::make_shared<DuplicatesNotifier>(scope.read(filesCoreProvider),
                                                  scope.read(filesFeedbackProvider), startFolder());
    }};

const Provider<LargeFilesNotifier> largeFilesProvider{
    QStringLiteral("largeFiles"), [](ProviderScope& scope) {
      return std::make_shared<LargeFilesNotifier>(scope.read(filesCoreProvider), startFolder());
    }};

const Provider<ShredderNotifier> shredderProvider{
    QStringLiteral("shredder"), [](ProviderScope& scope) {
      return std::make_shared<ShredderNotifier>(scope.read(filesCoreProvider));
    }};

const Provider<DiskUtilityNotifier> diskUtilityProvider{
    QStringLiteral("diskUtility"), [](ProviderScope&) {
      return std::make_shared<DiskUtilityNotifier>(native::DiskUtilityChannel());
    }};

}  // namespace zt::app::files
