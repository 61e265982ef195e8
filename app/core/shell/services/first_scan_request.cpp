#include "core/shell/services/first_scan_request.h"

#include <utility>

namespace zt::app {

void FirstScanRequest::request() {
  pending_ = true;
  emit requested();
}

bool FirstScanRequest::take() { return std::exchange(pending_, false); }

void FirstScanRequest::serve(QObject* context, std::function<void()> startScan) {
  connect(this, &FirstScanRequest::requested, context, [this, startScan] {
    if (take()) startScan();
  });
  if (take()) startScan();
}

}  // namespace zt::app
