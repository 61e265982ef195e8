#include "core/shell/services/first_scan_request.h"

#include <gtest/gtest.h>

#include <memory>

namespace zt::app {
namespace {

// The smart scan starts once per request, whether the request came before it was served
// (onboarding opens the dashboard after asking) or while it is served; nothing starts
// without a request or after the server is gone.
TEST(FirstScanRequest, EachRequestStartsOneScanWhenEverTheSmartScanServesIt) {
  FirstScanRequest request;
  request.request();
  request.request();  // asked twice before anyone serves: still one scan
  int scans = 0;
  auto smartScan = std::make_unique<QObject>();
  request.serve(smartScan.get(), [&] { ++scans; });
  EXPECT_EQ(scans, 1);
  EXPECT_FALSE(request.pending());

  request.request();
  EXPECT_EQ(scans, 2);
  EXPECT_FALSE(request.pending());

  smartScan.reset();
  request.request();
  EXPECT_EQ(scans, 2);
  EXPECT_TRUE(request.pending());  // kept for the next one who serves
}

TEST(FirstScanRequest, NoRequestNoScan) {
  FirstScanRequest request;
  int scans = 0;
  QObject smartScan;
  request.serve(&smartScan, [&] { ++scans; });
  EXPECT_EQ(scans, 0);
  EXPECT_FALSE(request.take());
}

}  // namespace
}  // namespace zt::app
