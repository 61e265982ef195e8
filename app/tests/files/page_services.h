#pragma once

// The files page's services over test instances, for the page and end-to-end tests.

#include "features/files/presenters/files_scope.h"

namespace zt::app::files::testing {

struct PageTools {
  FilesCore& core;
  FilesFeedback& feedback;
  DuplicatesNotifier& duplicates;
  LargeFilesNotifier& largeFiles;
  ShredderNotifier& shredder;
  DiskUtilityNotifier& diskUtility;
};

inline FilesServices pageServices(const PageTools& tools, const QString& startFolder) {
  FilesServices services;
  services.core = &tools.core;
  services.feedback = &tools.feedback;
  services.duplicates = &tools.duplicates;
  services.largeFiles = &tools.largeFiles;
  services.shredder = &tools.shredder;
  services.diskUtility = &tools.diskUtility;
  services.startFolder = [startFolder] { return startFolder; };
  services.platform = QStringLiteral("linux");
  services.shredListing = &zt::app::shredListing;
  return services;
}

}  // namespace zt::app::files::testing
