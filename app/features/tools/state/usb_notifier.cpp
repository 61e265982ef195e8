#include "features/tools/state/usb_notifier.h"

#include <QPointer>

#include "core/log/error_text.h"
#include "core/shell/services/tarvo_platform.h"
#include "shared/utils/off_loop.h"

namespace zt::app::tools {
namespace {

const QString kProfiler = QStringLiteral("system_profiler");

// What one scan found: the roots and at most one failure.
struct UsbScan {
  QList<UsbDevice> roots;
  std::optional<UsbError> error;
  std::optional<QString> argument;
  std::optional<QString> detail;
};

// A program that could not be started.
struct NotStarted {
  QString program;
};

LoopTask<UsbScan> scanMacOS(std::shared_ptr<ProgramRunner> runner) {
  QFuture<ProgramOutcome> usb =
      runner->execute(kProfiler, {QStringLiteral("SPUSBDataType"), QStringLiteral("-json")});
  QFuture<ProgramOutcome> thunderbolt = runner->execute(
      kProfiler, {QStringLiteral("SPThunderboltDataType"), QStringLiteral("-json")});
  const ProgramOutcome usbAnswer = co_await awaitFuture(usb);
  const ProgramOutcome thunderboltAnswer = co_await awaitFuture(thunderbolt);
  if (!usbAnswer.started || !thunderboltAnswer.started) throw NotStarted{kProfiler};
  UsbScan scan;
  if (usbAnswer.exitCode != 0) {
    scan.error = UsbError::commandFailed;
    scan.argument = kProfiler;
    scan.detail = usbAnswer.errorOutput;
  } else {
    try {
      parseMacReport(usbAnswer.output, false, scan.roots);
    } catch (...) {
      scan.error = UsbError::usbList;
      scan.detail = exceptionText(std::current_exception());
    }
  }
  if (thunderboltAnswer.exitCode == 0) {
    try {
      parseMacReport(thunderboltAnswer.output, true, scan.roots);
    } catch (...) {
      if (!scan.error) {
        scan.error = UsbError::thunderboltList;
        scan.detail = exceptionText(std::current_exception());
      }
    }
  }
  co_return scan;
}

}  // namespace

UsbNotifier::UsbNotifier(std::shared_ptr<ProgramRunner> runner, TarvoPlatform platform,
                         QString usbRoot, QObject* parent)
    : QObject(parent),
      runner_(std::move(runner)),
      platform_(platform),
      usbRoot_(std::move(usbRoot)) {}

void UsbNotifier::publish(UsbState next) {
  if (next == state_) return;
  state_ = std::move(next);
  emit stateChanged();
}

void UsbNotifier::setSearchQuery(const QString& text) {
  UsbState next = state_;
  next.searchQuery = text;
  publish(next);
}

LoopTask<void> UsbNotifier::run() {
  UsbState loading = state_;
  loading.isLoading = true;
  loading.error.reset();
  loading.errorArg.reset();
  loading.errorDetail.reset();
  publish(loading);
  QPointer<UsbNotifier> self(this);
  UsbScan scan;
  // Whether the listing answered; a scan that failed as a whole keeps the last devices.
  bool answered = false;
  try {
    if (platform_ == TarvoPlatform::macOS) {
      QFuture<UsbScan> answer = scanMacOS(runner_).future();
      scan = co_await awaitFuture(answer);
      answered = true;
    } else if (platform_ == TarvoPlatform::linux) {
      QFuture<std::optional<QList<UsbDevice>>> listing =
          runOffLoop([root = usbRoot_] { return readSysfsUsb(root); });
      const std::optional<QList<UsbDevice>> roots = co_await awaitFuture(listing);
      if (roots) {
        scan.roots = *roots;
        answered = true;
      } else {
        scan.error = UsbError::noUsbBus;
        scan.argument = usbRoot_;
      }
    } else {
      scan.error = UsbError::unsupported;
    }
  } catch (const NotStarted& failure) {
    scan.error = UsbError::notAvailable;
    scan.argument = failure.program;
  } catch (...) {
    scan.error = UsbError::scanFailed;
    scan.detail = exceptionText(std::current_exception());
  }
  if (!self) co_return;
  UsbState done = self->state_;
  done.isLoading = false;
  if (answered) done.devices = scan.roots;
  // A failure is not shown once any device was found.
  if (scan.roots.isEmpty()) {
    done.error = scan.error;
    done.errorArg = scan.argument;
    done.errorDetail = scan.detail;
  }
  self->publish(done);
}

}  // namespace zt::app::tools
