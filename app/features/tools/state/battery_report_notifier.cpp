#include "features/tools/state/battery_report_notifier.h"

#include <QPointer>
#include <stdexcept>

#include "core/log/error_text.h"
#include "core/shell/services/tarvo_platform.h"
#include "shared/utils/off_loop.h"

namespace zt::app::tools {
namespace {

BatteryReportState failed(BatteryError error, std::optional<QString> argument,
                          std::optional<QString> detail) {
  BatteryReportState state;
  state.error = error;
  state.errorArg = std::move(argument);
  state.errorDetail = std::move(detail);
  return state;
}

BatteryReportState loaded(BatteryReportData report) {
  BatteryReportState state;
  state.report = std::move(report);
  return state;
}

// The registry's battery entry; runs without touching the notifier, which may go meanwhile.
LoopTask<BatteryReportState> loadMacBattery(std::shared_ptr<ProgramRunner> runner) {
  QFuture<ProgramOutcome> listing = runner->execute(
      QStringLiteral("ioreg"), {QStringLiteral("-rc"), QStringLiteral("AppleSmartBattery")});
  const ProgramOutcome outcome = co_await awaitFuture(listing);
  if (!outcome.started) throw std::runtime_error(outcome.errorOutput.toStdString());
  if (outcome.exitCode != 0) {
    co_return failed(BatteryError::commandFailed, QStringLiteral("ioreg"), outcome.errorOutput);
  }
  if (!ioregHasBattery(outcome.output)) {
    co_return failed(BatteryError::noBattery, platformName(TarvoPlatform::macOS), std::nullopt);
  }
  co_return loaded(parseIoregBattery(outcome.output));
}

}  // namespace

BatteryReportNotifier::BatteryReportNotifier(std::shared_ptr<ProgramRunner> runner,
                                             TarvoPlatform platform, QString powerSupplyRoot,
                                             QObject* parent)
    : QObject(parent),
      runner_(std::move(runner)),
      platform_(platform),
      powerSupplyRoot_(std::move(powerSupplyRoot)) {}

void BatteryReportNotifier::publish(BatteryReportState next) {
  state_ = std::move(next);
  emit stateChanged();
}

LoopTask<void> BatteryReportNotifier::load() {
  BatteryReportState loading;
  loading.isLoading = true;
  publish(loading);
  QPointer<BatteryReportNotifier> self(this);
  const QString platformKey = platformName(platform_);
  BatteryReportState outcome;
  try {
    if (platform_ == TarvoPlatform::macOS) {
      QFuture<BatteryReportState> mac = loadMacBattery(runner_).future();
      outcome = co_await awaitFuture(mac);
    } else if (platform_ == TarvoPlatform::linux) {
      QFuture<std::optional<BatteryReportData>> reading =
          runOffLoop([root = powerSupplyRoot_] { return readPowerSupplyBattery(root); });
      const std::optional<BatteryReportData> battery = co_await awaitFuture(reading);
      outcome =
          battery ? loaded(*battery) : failed(BatteryError::noBattery, platformKey, std::nullopt);
    } else {
      outcome = failed(BatteryError::unsupported, std::nullopt, std::nullopt);
    }
  } catch (...) {
    outcome =
        failed(BatteryError::loadFailed, std::nullopt, exceptionText(std::current_exception()));
  }
  if (self) self->publish(outcome);
}

}  // namespace zt::app::tools
