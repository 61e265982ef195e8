#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/providers/provider_scope.h"
#include "features/cleaner/services/junk_category_scanner.h"
#include "features/cleaner/state/clean_notifier.h"
#include "features/cleaner/state/scan_notifier.h"
#include "features/cleaner/state/scan_results_notifier.h"

namespace zt::app::cleaner {

// The junk scan and clean for the whole run: the category scanner, the results holder and
// the scan and clean notifiers over them. The cleaner page shows them; the smart scan scans
// through the scanner and hands its result to the holder. What they are built on must
// outlive them.
class JunkNotifiers {
 public:
  JunkNotifiers(JunkCore& core, CleanerPreferences& preferences, CleanerFeedback& feedback,
                InterfaceCacheScan cloudCaches = {}, InterfaceCacheScan devToolCaches = {},
                ScanResultsNotifier::PathExists pathExists = {},
                OpenBrowserGuard openBrowsers = {});

  JunkCategoryScanner& scanner() { return scanner_; }
  ScanResultsNotifier& results() { return results_; }
  ScanNotifier& scan() { return scan_; }
  CleanNotifier& clean() { return clean_; }
  // A junk scan or a clean is running.
  bool busy() const;

  // The smart scan's last junk figure, none without a result: after a smart scan that found
  // junk, the junk tab scans once by itself.
  void setSmartScanJunk(std::function<std::optional<qint64>()> junk) {
    smartScanJunk_ = std::move(junk);
  }
  std::optional<qint64> smartScanJunk() const {
    return smartScanJunk_ ? smartScanJunk_() : std::nullopt;
  }

 private:
  JunkCategoryScanner scanner_;
  ScanResultsNotifier results_;
  ScanNotifier scan_;
  CleanNotifier clean_;
  std::function<std::optional<qint64>()> smartScanJunk_;
};

// The application's junk scan and clean, on the core, the cleaner's preferences and the
// shell's feedback.
extern const Provider<JunkNotifiers> junkNotifiersProvider;

}  // namespace zt::app::cleaner
