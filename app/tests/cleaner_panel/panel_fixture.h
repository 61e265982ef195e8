#pragma once

#include <gtest/gtest.h>

#include "cleaner_flow/fakes.h"
#include "features/cleaner/state/clean_notifier.h"
#include "features/cleaner/state/junk_tab_model.h"

namespace zt::app::cleaner::testing {

inline JunkFile junk(const QString& path, qint64 size, std::optional<QString> group = std::nullopt,
                     DeletionRisk risk = DeletionRisk::safe,
                     const QString& description = QStringLiteral("Cache")) {
  JunkFile file;
  file.path = path;
  file.size = size;
  file.modified = QDateTime::fromSecsSinceEpoch(1'700'000'000);
  file.description = description;
  file.group = std::move(group);
  file.risk = risk;
  return file;
}

inline CategoryResult category(ScanCategory which, QList<JunkFile> files,
                               QList<JunkNote> notes = {}) {
  qint64 bytes = 0;
  for (const JunkFile& f : files) bytes += f.size;
  return CategoryResult{which, files, bytes, notes};
}

inline const AppLocalizations& english() {
  static const auto catalogue = app::testing::catalogue("en");
  return *catalogue;
}

inline CatalogueSource englishSource() {
  return []() -> const AppLocalizations& { return english(); };
}

// The cleaner's notifiers over a fake core, as the page shares them.
struct CleanerPage : ::testing::Test {
  FakeJunkCore core;
  MemoryPreferences prefs;
  RecordingFeedback feedback;
  JunkCategoryScanner scanner{core, prefs};
  ScanResultsNotifier results{prefs, [](const QString&) { return false; }};
  ScanNotifier scan{core, scanner, results, prefs, feedback};
  CleanNotifier clean{core, results, scan, feedback};
  SelectedCategoryNotifier active;
  DownloadFilterNotifier filter{results};
  QList<int> storedAges;
  DownloadsOldDaysNotifier oldDays{prefs, [this](int days) {
                                     storedAges << days;
                                     prefs.oldDays = days;
                                   }};

  void hold(QList<CategoryResult> categories) {
    ScanResult result;
    for (const CategoryResult& c : categories) {
      result.totalBytes += c.bytes;
      result.totalFiles += c.files.size();
      for (const JunkFile& f : c.files) core.sizes[f.path] = f.size;
    }
    result.categories = std::move(categories);
    results.setResults(result);
  }

  static void settle() { QCoreApplication::processEvents(); }
};

// The downloads category: two installers, an archive, an untagged file.
inline CategoryResult downloads() {
  return category(ScanCategory::downloads,
                  {junk(QStringLiteral("/d/a.dmg"), 100, QStringLiteral("installer")),
                   junk(QStringLiteral("/d/b.pkg"), 50, QStringLiteral("installer")),
                   junk(QStringLiteral("/d/c.zip"), 30, QStringLiteral("archive")),
                   junk(QStringLiteral("/d/notes.txt"), 5)});
}

}  // namespace zt::app::cleaner::testing
