#include "features/tools/state/smart_notifier.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <stdexcept>

#include "core/log/error_text.h"
#include "core/shell/services/tarvo_platform.h"

namespace zt::app::tools {
namespace {

// What a discovery found, or the failure it ends with.
struct SmartScan {
  QList<SmartDriveInfo> drives;
  std::optional<SmartError> error;
  std::optional<QString> detail;
};

// Each entry's "_items" (or, for an NVMe controller without items, the entry itself) read
// as drives; the drives read before a broken entry stay.
void readReport(const QString& json, const char* key, bool nvme, QList<SmartDriveInfo>& drives) {
  try {
    const QJsonValue list =
        QJsonDocument::fromJson(json.toUtf8()).object().value(QLatin1String(key));
    if (!list.isUndefined() && !list.isArray()) return;
    for (const QJsonValue& controller : list.toArray()) {
      if (!controller.isObject()) continue;
      const QJsonValue items = controller.toObject().value(QLatin1String("_items"));
      if (!items.isUndefined() && !items.isArray()) return;
      if (nvme && items.toArray().isEmpty()) {
        drives.append(parseNvmeDrive(controller.toObject()));
        continue;
      }
      for (const QJsonValue& item : items.toArray()) {
        if (!item.isObject()) continue;
        drives.append(nvme ? parseNvmeDrive(item.toObject()) : parseSataDrive(item.toObject()));
      }
    }
  } catch (const std::exception&) {
    // A report that cannot be read adds what was read before the fault.
  }
}

// The path of smartctl on the search path, if installed.
LoopTask<std::optional<QString>> findSmartctl(std::shared_ptr<ProgramRunner> runner) {
  QFuture<ProgramOutcome> lookup =
      runner->execute(QStringLiteral("which"), {QStringLiteral("smartctl")});
  const ProgramOutcome found = co_await awaitFuture(lookup);
  const QString path = found.output.trimmed();
  if (!found.succeeded() || path.isEmpty()) co_return std::nullopt;
  co_return path;
}

// Reads smartctl's report of each drive; a drive it cannot read keeps what it had.
LoopTask<void> readSmartctl(std::shared_ptr<ProgramRunner> runner, QList<SmartDriveInfo>* drives,
                            QPointer<QObject> alive) {
  QFuture<std::optional<QString>> lookup = findSmartctl(runner).future();
  const std::optional<QString> smartctl = co_await awaitFuture(lookup);
  if (!smartctl) co_return;
  for (qsizetype at = 0; at < drives->size() && alive; ++at) {
    QFuture<ProgramOutcome> report =
        runner->execute(*smartctl, {QStringLiteral("-a"), drives->at(at).devicePath});
    const ProgramOutcome outcome = co_await awaitFuture(report);
    if (!alive) co_return;
    if (outcome.started && smartctlReportUsable(outcome.exitCode)) {
      (*drives)[at] = parseSmartctlOutput(drives->at(at), outcome.output, outcome.exitCode);
    }
  }
}

LoopTask<SmartScan> scanMacOS(std::shared_ptr<ProgramRunner> runner, QPointer<QObject> alive) {
  SmartScan scan;
  const QString profiler = QStringLiteral("system_profiler");
  QFuture<ProgramOutcome> nvme =
      runner->execute(profiler, {QStringLiteral("SPNVMeDataType"), QStringLiteral("-json")});
  const ProgramOutcome nvmeReport = co_await awaitFuture(nvme);
  if (nvmeReport.succeeded()) readReport(nvmeReport.output, "SPNVMeDataType", true, scan.drives);
  QFuture<ProgramOutcome> sata =
      runner->execute(profiler, {QStringLiteral("SPSerialATADataType"), QStringLiteral("-json")});
  const ProgramOutcome sataReport = co_await awaitFuture(sata);
  if (sataReport.succeeded()) {
    readReport(sataReport.output, "SPSerialATADataType", false, scan.drives);
  }
  // A fixed command line; run directly rather than through a shell.
  QFuture<ProgramOutcome> registry = runner->execute(
      QStringLiteral("ioreg"), {QStringLiteral("-rc"), QStringLiteral("IONVMeController"),
                                QStringLiteral("-d"), QStringLiteral("2"), QStringLiteral("-a")});
  const ProgramOutcome controllers = co_await awaitFuture(registry);
  if (!alive) co_return scan;
  if (controllers.succeeded()) enrichWithIoreg(scan.drives, controllers.output);
  QFuture<void> smart = readSmartctl(runner, &scan.drives, alive).future();
  co_await awaitFuture(smart);
  for (qsizetype at = 0; at < scan.drives.size(); ++at) {
    if (!alive) co_return scan;
    QFuture<ProgramOutcome> info = runner->execute(
        QStringLiteral("diskutil"), {QStringLiteral("info"), scan.drives.at(at).devicePath});
    const ProgramOutcome answer = co_await awaitFuture(info);
    if (answer.succeeded()) scan.drives[at] = enrichWithDiskutil(scan.drives.at(at), answer.output);
  }
  if (scan.drives.isEmpty()) scan.error = SmartError::noDrivesMac;
  co_return scan;
}

LoopTask<SmartScan> scanLinux(std::shared_ptr<ProgramRunner> runner, QPointer<QObject> alive) {
  SmartScan scan;
  QFuture<ProgramOutcome> listing = runner->execute(
      QStringLiteral("lsblk"),
      {QStringLiteral("-J"), QStringLiteral("-b"), QStringLiteral("-d"), QStringLiteral("-o"),
       QStringLiteral("NAME,TYPE,MODEL,SERIAL,REV,SIZE,TRAN")});
  const ProgramOutcome disks = co_await awaitFuture(listing);
  if (!disks.succeeded()) {
    scan.error = SmartError::lsblkFailed;
    scan.detail = disks.errorOutput.trimmed();
    co_return scan;
  }
  try {
    scan.drives = parseLsblkDrives(disks.output);
  } catch (const std::exception&) {
    scan.error = SmartError::lsblkParse;
    co_return scan;
  }
  if (scan.drives.isEmpty()) {
    scan.error = SmartError::noDrivesLinux;
    co_return scan;
  }
  QFuture<void> smart = readSmartctl(runner, &scan.drives, alive).future();
  co_await awaitFuture(smart);
  co_return scan;
}

}  // namespace

SmartNotifier::SmartNotifier(std::shared_ptr<ProgramRunner> runner, TarvoPlatform platform,
                             QObject* parent)
    : QObject(parent), runner_(std::move(runner)), platform_(platform) {}

void SmartNotifier::publish(SmartState next) {
  if (next == state_) return;
  state_ = std::move(next);
  emit stateChanged();
}

void SmartNotifier::selectDrive(int index) {
  if (index < 0 || index >= state_.drives.size()) return;
  SmartState next = state_;
  next.selectedDriveIndex = index;
  publish(next);
}

LoopTask<void> SmartNotifier::run() {
  SmartState loading = state_;
  loading.isLoading = true;
  loading.error.reset();
  loading.errorDetail.reset();
  publish(loading);
  QPointer<QObject> alive(this);
  SmartScan scan;
  try {
    if (platform_ == TarvoPlatform::macOS) {
      QFuture<SmartScan> found = scanMacOS(runner_, alive).future();
      scan = co_await awaitFuture(found);
    } else if (platform_ == TarvoPlatform::linux) {
      QFuture<SmartScan> found = scanLinux(runner_, alive).future();
      scan = co_await awaitFuture(found);
    } else {
      scan.error = SmartError::unsupported;
    }
  } catch (...) {
    scan.error = SmartError::scanFailed;
    scan.detail = exceptionText(std::current_exception());
  }
  if (!alive) co_return;
  SmartState done = state_;
  done.isLoading = false;
  if (scan.error) {
    done.error = scan.error;
    done.errorDetail = scan.detail;
  } else {
    done.drives = scan.drives;
  }
  publish(done);
}

}  // namespace zt::app::tools
