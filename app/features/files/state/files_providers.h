#pragma once

#include "core/providers/provider_scope.h"
#include "features/files/services/files_core.h"
#include "features/files/services/files_feedback.h"
#include "features/files/state/disk_utility_notifier.h"
#include "features/files/state/duplicates_notifier.h"
#include "features/files/state/large_files_notifier.h"
#include "features/files/state/shredder_notifier.h"

namespace zt::app::files {

// The core and the shell as the file tools reach them.
extern const Provider<FilesCore> filesCoreProvider;
extern const Provider<FilesFeedback> filesFeedbackProvider;

// The tools whose state lasts for the whole run (the disk map's lasts as long as its tab).
extern const Provider<DuplicatesNotifier> duplicatesProvider;
extern const Provider<LargeFilesNotifier> largeFilesProvider;
extern const Provider<ShredderNotifier> shredderProvider;
extern const Provider<DiskUtilityNotifier> diskUtilityProvider;

// The folder the finders and the disk map start from: the home folder, else "/".
QString startFolder();

}  // namespace zt::app::files
