// The battery report: the registry's battery entry on macOS (recorded), power-supply trees
// on Linux (fixtures and this machine, which has no battery), the texts of the view.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/shell/services/tarvo_platform.h"
#include "features/tools/models/battery_report.h"
#include "features/tools/presenters/battery_tool_view.h"
#include "features/tools/state/battery_report_notifier.h"
#include "hardware_fakes.h"
#include "l10n/app_localizations.h"
#include "shared/utils/readings.h"
#include "support/qt_app.h"
#include "support/view_driver.h"

namespace zt::app::tools {
namespace {

using testing::english;
using testing::exited;
using testing::fixture;
using zt::test::pumpUntil;

// A power-supply folder with the given supplies, each a map of file name to content.
class SupplyTree {
 public:
  void add(const QString& name, const QMap<QString, QString>& files) {
    const QString folder = dir.filePath(name);
    QDir().mkpath(folder);
    for (auto it = files.begin(); it != files.end(); ++it) {
      QFile file(folder + QLatin1Char('/') + it.key());
      if (file.open(QIODevice::WriteOnly)) file.write(it.value().toUtf8() + '\n');
    }
  }
  QString root() const { return dir.path(); }
  QTemporaryDir dir;
};

TEST(BatteryIoreg, ReadsTheRegistryEntry) {
  const QDateTime now(QDate(2026, 12, 16), QTime(12, 0));
  const BatteryReportData report = parseIoregBattery(fixture("ioreg_battery.txt"), now);
  EXPECT_EQ(report.model, QStringLiteral("SMP bq40z651"));
  EXPECT_EQ(report.designCapacity, 4382);
  EXPECT_EQ(report.fullChargeCapacity, 4800);
  EXPECT_NEAR(report.healthPercent, 109.54, 0.01);
  EXPECT_EQ(report.condition, QStringLiteral("Normal"));
  EXPECT_EQ(report.cycleCount, 213);
  EXPECT_DOUBLE_EQ(report.temperature, 30.55);
  EXPECT_TRUE(report.isCharging);
  EXPECT_EQ(report.externalConnected, true);
  EXPECT_EQ(report.chargePercent, 87);  // MaxCapacity 100: percentages, whatever the raw charge
  EXPECT_EQ(report.currentCharge, 4176);
  EXPECT_EQ(report.ageMonths, 12);
  EXPECT_EQ(report.manufactureDate, QStringLiteral("~2025-12"));
  EXPECT_EQ(report.amperage, 1840);
  EXPECT_DOUBLE_EQ(*report.voltage, 12.718);
  EXPECT_FALSE(report.minutesToEmpty.has_value());  // 65535: not known
  EXPECT_EQ(report.minutesToFull, 90);
  EXPECT_EQ(report.serialNumber, QStringLiteral("D867104A2BXJ0YGBZ"));
  EXPECT_EQ(report.designCycleCount, 1000);
}

TEST(BatteryIoreg, ChargeKeysAndEdgeValues) {
  struct Case {
    const char* text;
    qint64 full;
    qint64 charge;
    double percent;
  };
  const Case cases[] = {
      {R"("MaxCapacity" = 100 "CurrentCapacity" = 150 "AppleRawCurrentCapacity" = 3000)", 4000,
       3000, 75},
      {R"("CurrentCapacity" = 75)", 4000, 3000, 75},
      {R"("RemainingCapacity" = 5000)", 4000, 5000, 100},
      {R"()", 4000, 0, 0},
  };
  for (const Case& c : cases) {
    const auto [charge, percent] = macChargeFromIoreg(QString::fromUtf8(c.text), c.full);
    EXPECT_EQ(charge, c.charge) << c.text;
    EXPECT_DOUBLE_EQ(percent, c.percent) << c.text;
  }
  const QString odd = QStringLiteral(
      "\"AppleRawMaxCapacity\" = 4000 \"Amperage\" = 18446744073709550616 \"TotalOperatingTime\" = "
      "0 "
      "\"AvgTimeToEmpty\" = 90 \"Serial\" = \"ALT\"");
  const BatteryReportData report = parseIoregBattery(odd);
  EXPECT_FALSE(report.amperage.has_value());
  EXPECT_FALSE(report.ageMonths.has_value());
  EXPECT_FALSE(report.manufactureDate.has_value());
  EXPECT_EQ(report.minutesToEmpty, 90);
  EXPECT_EQ(report.healthPercent, 0);
  EXPECT_EQ(report.condition, QStringLiteral("Service Battery"));
  EXPECT_EQ(report.serialNumber, QStringLiteral("ALT"));
  EXPECT_EQ(ioregInt(QStringLiteral("\"AppleRawMaxCapacity\" = 5"), QStringLiteral("MaxCapacity")),
            std::nullopt);
  EXPECT_EQ(batteryModelInfo({QStringLiteral(" "), QStringLiteral(" Cell ")}),
            QStringLiteral("Cell"));
}

TEST(BatterySysfs, ReadsAnEnergyCountingLaptopBattery) {
  SupplyTree tree;
  tree.add(QStringLiteral("AC"), {{QStringLiteral("type"), QStringLiteral("Mains")},
                                  {QStringLiteral("online"), QStringLiteral("0")}});
  tree.add(QStringLiteral("hidpp_battery_0"),
           {{QStringLiteral("type"), QStringLiteral("Battery")},
            {QStringLiteral("scope"), QStringLiteral("Device")}});
  tree.add(QStringLiteral("BAT0"),
           {{QStringLiteral("type"), QStringLiteral("Battery")},
            {QStringLiteral("present"), QStringLiteral("1")},
            {QStringLiteral("status"), QStringLiteral("Discharging")},
            {QStringLiteral("manufacturer"), QStringLiteral("SMP")},
            {QStringLiteral("model_name"), QStringLiteral("5B10W13930")},
            {QStringLiteral("serial_number"), QStringLiteral("  2041 ")},
            {QStringLiteral("cycle_count"), QStringLiteral("318")},
            {QStringLiteral("voltage_min_design"), QStringLiteral("11520000")},
            {QStringLiteral("voltage_now"), QStringLiteral("12100000")},
            {QStringLiteral("energy_full_design"), QStringLiteral("57000000")},
            {QStringLiteral("energy_full"), QStringLiteral("45600000")},
            {QStringLiteral("energy_now"), QStringLiteral("22800000")},
            {QStringLiteral("power_now"), QStringLiteral("11400000")},
            {QStringLiteral("capacity"), QStringLiteral("50")},
            {QStringLiteral("manufacture_year"), QStringLiteral("2024")},
            {QStringLiteral("manufacture_month"), QStringLiteral("3")}});
  const std::optional<BatteryReportData> report =
      readPowerSupplyBattery(tree.root(), QDateTime(QDate(2026, 6, 10), QTime(9, 0)));
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(report->model, QStringLiteral("SMP 5B10W13930"));
  EXPECT_EQ(report->designCapacity, 4948);  // 57 Wh at 11.52 V
  EXPECT_EQ(report->fullChargeCapacity, 3958);
  EXPECT_NEAR(report->healthPercent, 80.0, 0.1);
  EXPECT_EQ(report->condition, QStringLiteral("Service Recommended"));
  EXPECT_EQ(report->cycleCount, 318);
  EXPECT_FALSE(report->isCharging);
  EXPECT_EQ(report->externalConnected, false);
  EXPECT_EQ(report->chargePercent, 50);
  EXPECT_DOUBLE_EQ(*report->voltage, 12.1);
  EXPECT_NEAR(*report->amperage, -942.1, 0.1);  // 11.4 W at 12.1 V, draining
  EXPECT_EQ(report->minutesToEmpty, 120);       // 22.8 Wh at 11.4 W
  EXPECT_FALSE(report->minutesToFull.has_value());
  EXPECT_EQ(report->serialNumber, QStringLiteral("2041"));
  EXPECT_EQ(report->manufactureDate, QStringLiteral("~2024-03"));
  EXPECT_EQ(report->ageMonths, 27);
  EXPECT_EQ(batteryPowerText(english(), *report), QStringLiteral("On battery"));
}

TEST(BatterySysfs, AChargeCountingBatteryWithoutDesignCapacityHasNoCondition) {
  SupplyTree tree;
  tree.add(QStringLiteral("BAT1"), {{QStringLiteral("type"), QStringLiteral("Battery")},
                                    {QStringLiteral("status"), QStringLiteral("Charging")},
                                    {QStringLiteral("charge_full"), QStringLiteral("4000000")},
                                    {QStringLiteral("charge_now"), QStringLiteral("1000000")},
                                    {QStringLiteral("current_now"), QStringLiteral("-1500000")}});
  const std::optional<BatteryReportData> report = readPowerSupplyBattery(tree.root());
  ASSERT_TRUE(report.has_value());
  EXPECT_TRUE(report->condition.isEmpty());
  EXPECT_EQ(report->chargePercent, 25);
  EXPECT_EQ(report->amperage, 1500);
  EXPECT_EQ(report->minutesToFull, 120);
  EXPECT_FALSE(report->externalConnected.has_value());
  EXPECT_EQ(batteryToolView(BatteryReportState{false, report, {}, {}, {}}, english()).conditionText,
            QStringLiteral("Not reported by this device"));
}

TEST(BatterySysfs, MissingOrAbsentBatteriesAreNone) {
  SupplyTree tree;
  tree.add(QStringLiteral("BAT0"), {{QStringLiteral("type"), QStringLiteral("Battery")},
                                    {QStringLiteral("present"), QStringLiteral("0")}});
  EXPECT_FALSE(readPowerSupplyBattery(tree.root()).has_value());
  EXPECT_FALSE(readPowerSupplyBattery(tree.dir.filePath(QStringLiteral("nowhere"))).has_value());
}

class BatteryNotifier : public ::testing::Test {
 protected:
  void SetUp() override {
    zt::test::ensureQtApp();
    runner = std::make_shared<testing::ScriptedRunner>();
  }
  BatteryReportState loaded(BatteryReportNotifier& notifier) {
    QFuture<void> load = notifier.loadReport();
    EXPECT_TRUE(pumpUntil([&] { return load.isFinished(); }));
    return notifier.state();
  }
  std::shared_ptr<testing::ScriptedRunner> runner;
};

TEST_F(BatteryNotifier, ThisMachineHasNoBattery) {
  BatteryReportNotifier notifier(runner, TarvoPlatform::linux,
                                 QStringLiteral("/sys/class/power_supply"));
  const BatteryReportState state = loaded(notifier);
  EXPECT_FALSE(state.report.has_value()) << "this machine was expected to have no battery";
  EXPECT_EQ(state.error, BatteryError::noBattery);
  EXPECT_EQ(state.errorText(english()),
            QStringLiteral("No battery detected. This may be a desktop system."));
  const BatteryToolView view = batteryToolView(state, english());
  EXPECT_EQ(view.body, QStringLiteral("none"));
  EXPECT_EQ(view.noBatteryTitle, QStringLiteral("No Battery Detected"));
}

TEST_F(BatteryNotifier, MacOutcomes) {
  BatteryReportNotifier notifier(runner, TarvoPlatform::macOS, {});
  EXPECT_EQ(loaded(notifier).error, BatteryError::loadFailed);  // ioreg cannot start

  runner->outcomes[QStringLiteral("ioreg")] = exited(1, {}, QStringLiteral("ioreg: refused"));
  BatteryReportState state = loaded(notifier);
  EXPECT_EQ(state.errorText(english()), QStringLiteral("ioreg command failed: ioreg: refused"));

  runner->outcomes[QStringLiteral("ioreg")] = exited(0, fixture("ioreg_desktop.txt"));
  EXPECT_EQ(loaded(notifier).errorText(english()),
            QStringLiteral("No battery detected. This may be a desktop Mac."));

  runner->outcomes[QStringLiteral("ioreg")] = exited(0, fixture("ioreg_battery.txt"));
  ASSERT_TRUE(loaded(notifier).report.has_value());
  EXPECT_EQ(runner->calls.last(), QStringLiteral("ioreg|-rc|AppleSmartBattery"));

  // A reload drops the shown report until its own outcome arrives.
  runner->hold = true;
  QFuture<void> reload = notifier.loadReport();
  EXPECT_TRUE(notifier.state().isLoading);
  EXPECT_FALSE(notifier.state().report.has_value());
  runner->release();
  ASSERT_TRUE(pumpUntil([&] { return reload.isFinished(); }));
  EXPECT_TRUE(notifier.state().report.has_value());
}

TEST_F(BatteryNotifier, ALoadThatEndsAfterTheNotifierIsGoneWritesNothing) {
  runner->hold = true;
  runner->outcomes[QStringLiteral("ioreg")] = exited(0, fixture("ioreg_battery.txt"));
  auto notifier = std::make_unique<BatteryReportNotifier>(runner, TarvoPlatform::macOS, QString());
  QFuture<void> load = notifier->loadReport();
  notifier.reset();
  runner->release();
  EXPECT_TRUE(pumpUntil([&] { return load.isFinished(); }));
}

TEST(BatteryView, WordsTheReport) {
  const AppLocalizations& l10n = english();
  EXPECT_EQ(batteryDurationText(l10n, 90), QStringLiteral("1h 30m"));
  EXPECT_EQ(batteryDurationText(l10n, 45), QStringLiteral("45m"));
  EXPECT_EQ(batteryAgeText(l10n, std::nullopt), QStringLiteral("Unknown"));
  EXPECT_EQ(batteryAgeText(l10n, 0), QStringLiteral("Less than a month"));
  EXPECT_EQ(batteryAgeText(l10n, 11), QStringLiteral("11 months"));
  EXPECT_EQ(batteryAgeText(l10n, 24), QStringLiteral("2 years"));
  EXPECT_EQ(batteryAgeText(l10n, 14), QStringLiteral("1 year, 2 months"));
  const std::unique_ptr<AppLocalizations> german = lookupAppLocalizations(QStringLiteral("de"));
  EXPECT_EQ(batteryAgeText(*german, 27), QStringLiteral("2 Jahre und 3 Monate"));
  EXPECT_EQ(batteryConditionText(l10n, QStringLiteral("Check Battery")),
            QStringLiteral("Check Battery"));

  BatteryReportData report;
  report.chargePercent = 99.4;
  report.externalConnected = true;
  EXPECT_EQ(batteryPowerText(l10n, report), QStringLiteral("Fully charged, plugged in"));
  report.chargePercent = 98.9;
  EXPECT_EQ(batteryPowerText(l10n, report), QStringLiteral("Plugged in, not charging"));

  struct HealthCase {
    double health;
    const char* value;
    const char* status;
    const char* tone;
  };
  for (const HealthCase& c :
       {HealthCase{85, "85%", "normal", "neutral"}, HealthCase{70, "70%", "warning", "warning"},
        HealthCase{50, "50%", "critical", "error"}}) {
    report.healthPercent = c.health;
    report.condition = batteryConditionFor(c.health);
    const BatteryToolView view =
        batteryToolView(BatteryReportState{false, report, {}, {}, {}}, l10n);
    EXPECT_EQ(view.healthValue, QLatin1String(c.value));
    EXPECT_EQ(view.healthStatus, QLatin1String(c.status));
    EXPECT_EQ(view.conditionTone, QLatin1String(c.tone));
  }

  report.temperature = 42.0;
  report.isCharging = true;
  report.minutesToFull = 50;
  report.minutesToEmpty = 300;
  BatteryToolView view = batteryToolView(BatteryReportState{false, report, {}, {}, {}}, l10n);
  EXPECT_EQ(view.cards.at(0).value, QStringLiteral("0 / 1000"));
  const auto card = [&](const char* key) {
    for (const BatteryStatCardView& c : view.cards) {
      if (c.key == QLatin1String(key)) return c;
    }
    return BatteryStatCardView{};
  };
  EXPECT_EQ(card("temperature").value, QStringLiteral("42.0°C"));
  EXPECT_EQ(card("temperature").status, QStringLiteral("warning"));
  EXPECT_EQ(card("age").value, QStringLiteral("Unknown"));
  QStringList detailKeys;
  for (const BatteryLineView& detail : view.details) detailKeys << detail.key;
  EXPECT_EQ(detailKeys, (QStringList{QStringLiteral("status"), QStringLiteral("toFull")}));
  QStringList factKeys;
  for (const BatteryLineView& fact : view.facts) factKeys << fact.key;
  EXPECT_EQ(factKeys, QStringList{QStringLiteral("model")});

  report.temperature = 0;
  view = batteryToolView(BatteryReportState{false, report, {}, {}, {}}, l10n);
  EXPECT_EQ(card("temperature").key, QString());
  EXPECT_EQ(batteryToolView(BatteryReportState{true, {}, {}, {}, {}}, l10n).buttonLabel,
            QStringLiteral("Loading..."));
}

}  // namespace
}  // namespace zt::app::tools
