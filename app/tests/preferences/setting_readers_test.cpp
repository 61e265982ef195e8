#include "core/preferences/setting_readers.h"

#include <gtest/gtest.h>

#include "core/preferences/preferences_service.h"
#include "support/bridge_test_support.h"
#include "support/scan_range_cases.h"

namespace zt::app {
namespace {

using namespace std::chrono_literals;

// Each reader over a store holding nothing, each offered value, and values only a hand
// edit of the store (or an older copy's import) can leave there.
TEST(SettingReaders, ScanDepthStaysWithinQuickToDeep) {
  const std::pair<QVariant, ScanDepth> cases[] = {
      {QVariant(), ScanDepth::standard},
      {0, ScanDepth::quick},
      {1, ScanDepth::standard},
      {2, ScanDepth::deep},
      {7, ScanDepth::deep},
      {-3, ScanDepth::quick},
      {"two", ScanDepth::standard},
  };
  for (const auto& [stored, expected] : cases) {
    MemoryPreferenceStore store;
    if (stored.isValid()) store.setValue(QStringLiteral("scan_depth"), stored);
    EXPECT_EQ(smartScanDepth(PreferencesService(store)), expected)
        << stored.toString().toStdString();
  }
}

TEST(SettingReaders, AutoScanScheduleGivesTheDueIntervalOrNone) {
  const std::tuple<QVariant, AutoScanSchedule, std::optional<std::chrono::seconds>> cases[] = {
      {QVariant(), AutoScanSchedule::off, std::nullopt},
      {0, AutoScanSchedule::off, std::nullopt},
      {1, AutoScanSchedule::daily, 86400s},
      {2, AutoScanSchedule::weekly, 604800s},
      {3, AutoScanSchedule::monthly, 2592000s},
      {4, AutoScanSchedule::off, std::nullopt},
      {-1, AutoScanSchedule::off, std::nullopt},
  };
  for (const auto& [stored, schedule, interval] : cases) {
    MemoryPreferenceStore store;
    if (stored.isValid()) store.setValue(QStringLiteral("auto_scan_schedule"), stored);
    const AutoScanSchedule read = autoScanScheduleOf(PreferencesService(store));
    EXPECT_EQ(read, schedule) << stored.toString().toStdString();
    EXPECT_EQ(autoScanInterval(read), interval) << stored.toString().toStdString();
  }
}

TEST(SettingReaders, QuarantineKeepsAtLeastADay) {
  const std::pair<QVariant, std::chrono::days> cases[] = {
      {QVariant(), std::chrono::days(30)}, {7, std::chrono::days(7)},  {90, std::chrono::days(90)},
      {45, std::chrono::days(45)},         {0, std::chrono::days(30)}, {-5, std::chrono::days(30)},
  };
  for (const auto& [stored, expected] : cases) {
    MemoryPreferenceStore store;
    if (stored.isValid()) store.setValue(QStringLiteral("quarantine_keep_days"), stored);
    EXPECT_EQ(quarantineKeepPeriod(PreferencesService(store)), expected)
        << stored.toString().toStdString();
  }
}

TEST(SettingReaders, PortScanAttemptLimitIsTheSecondsWithinOneToThirty) {
  const std::pair<QVariant, std::chrono::milliseconds> cases[] = {
      {QVariant(), 5000ms}, {1, 1000ms}, {10, 10000ms}, {30, 30000ms}, {0, 1000ms}, {99, 30000ms},
  };
  for (const auto& [stored, expected] : cases) {
    MemoryPreferenceStore store;
    if (stored.isValid()) store.setValue(QStringLiteral("port_scan_timeout"), stored);
    EXPECT_EQ(portScanAttemptLimit(PreferencesService(store)), expected)
        << stored.toString().toStdString();
  }
}

TEST(SettingReaders, DeviceScanRangeIsAutoWhenNoneIsSet) {
  const std::pair<QVariant, QString> cases[] = {
      {QVariant(), "auto"},
      {"", "auto"},
      {"192.168.1.0/24", "192.168.1.0/24"},
      {"10.0.0.7", "10.0.0.7"},
  };
  for (const auto& [stored, expected] : cases) {
    MemoryPreferenceStore store;
    if (stored.isValid()) store.setValue(QStringLiteral("default_scan_range"), stored);
    EXPECT_EQ(deviceScanRange(PreferencesService(store)), expected);
  }
}

TEST(SettingReaders, AScanRangeIsWhatTheDeviceScanCanTake) {
  for (const auto& c : zt::test::kScanRangeCases) {
    EXPECT_EQ(isDeviceScanRange(QString::fromUtf8(c.text)), c.accepted) << c.text;
  }
}

}  // namespace
}  // namespace zt::app
