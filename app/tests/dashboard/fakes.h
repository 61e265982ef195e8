#pragma once

// A clock whose time moves only when the test says so, the smart scan's feedback as lists,
// and sources answering from fields: the pieces every dashboard state test runs on.

#include <QCoreApplication>
#include <QPromise>
#include <algorithm>
#include <memory>
#include <vector>

#include "features/dashboard/services/scan_clock.h"
#include "features/dashboard/services/smart_scan_feedback.h"
#include "features/dashboard/services/smart_scan_sources.h"
#include "l10n/app_localizations.h"
#include "shared/utils/loop_task.h"

namespace zt::app::dashboard::testing {

inline constexpr qint64 kGiB = 1'073'741'824;

inline void drain() {
  for (int i = 0; i < 8; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

class FakeClock final : public ScanClock {
 public:
  QDateTime wallStart = QDateTime(QDate(2026, 12, 16), QTime(9, 5, 0));
  qint64 monotonic = 1'000'000;

  QDateTime now() const override { return wallStart.addMSecs(monotonic - 1'000'000); }
  qint64 monotonicMs() const override { return monotonic; }
  QFuture<void> sleep(std::chrono::milliseconds delay) override {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    sleepers_.push_back({monotonic + delay.count(), promise});
    return promise->future();
  }
  // Moves the time on, waking each sleeper at its moment and letting the loop run.
  void advance(qint64 ms) {
    const qint64 target = monotonic + ms;
    drain();
    for (;;) {
      auto next = std::min_element(sleepers_.begin(), sleepers_.end(),
                                   [](const auto& a, const auto& b) { return a.at < b.at; });
      if (next == sleepers_.end() || next->at > target) break;
      monotonic = std::max(monotonic, next->at);
      auto promise = next->promise;
      sleepers_.erase(next);
      promise->finish();
      drain();
    }
    monotonic = target;
    drain();
  }
  int pendingSleeps() const { return static_cast<int>(sleepers_.size()); }

 private:
  struct Sleeper {
    qint64 at;
    std::shared_ptr<QPromise<void>> promise;
  };
  std::vector<Sleeper> sleepers_;
};

class FakeFeedback final : public SmartScanFeedback {
 public:
  QList<ScanSound> sounds;
  QList<std::pair<ScanToast, QString>> toasts;  // worded in English
  std::optional<std::pair<int, QList<records::HealthSubScore>>> health;
  QList<int> activities;
  QList<bool> missionScans;
  int missionAudits = 0;
  QStringList warnings;

  void playSound(ScanSound sound) override { sounds << sound; }
  void notify(ScanToast kind, ScanToastText text) override {
    toasts.append({kind, text(*lookupAppLocalizations(QStringLiteral("en")))});
  }
  void updateHealth(int score, const QList<records::HealthSubScore>& subScores) override {
    health = {score, subScores};
  }
  void addScanActivity(int findings) override { activities << findings; }
  void recordMissionScan(bool healthy) override { missionScans << healthy; }
  void recordMissionAudit() override { ++missionAudits; }
  void warn(const QString& message) override { warnings << message; }
};

// A future the test answers when it likes.
template <typename T>
struct Pending {
  std::shared_ptr<QPromise<T>> promise = std::make_shared<QPromise<T>>();
  Pending() { promise->start(); }
  QFuture<T> future() const { return promise->future(); }
  void answer(T value) {
    promise->addResult(std::move(value));
    promise->finish();
    drain();
  }
};

template <>
struct Pending<void> {
  std::shared_ptr<QPromise<void>> promise = std::make_shared<QPromise<void>>();
  Pending() { promise->start(); }
  QFuture<void> future() const { return promise->future(); }
  void answer() {
    promise->finish();
    drain();
  }
};

// Without a reserve for the administrator: what is not used is available.
inline SystemInfo systemRecord(quint64 diskTotal, quint64 diskUsed, quint64 memoryTotal = 0,
                               quint64 memoryUsed = 0,
                               std::optional<quint64> diskAvailable = std::nullopt) {
  return SystemInfo(QStringLiteral("Debian GNU/Linux"), QStringLiteral("12"),
                    QStringLiteral("6.1.0"), QStringLiteral("orbit"),
                    QStringLiteral("AMD Ryzen 7 5800U"), 8, 0, memoryTotal, memoryUsed, diskTotal,
                    diskUsed,
                    diskAvailable.value_or(diskTotal > diskUsed ? diskTotal - diskUsed : 0), 3600);
}

inline AuditCheckData check(const QString& id, quint8 status, quint8 severity) {
  return AuditCheckData(id, id + QStringLiteral(" name"), QString(), status, QStringLiteral("on"),
                        QString(), {}, severity,
                        status ? std::optional<QString>(QStringLiteral("fix")) : std::nullopt);
}

inline cleaner::CategoryResult junkOf(cleaner::ScanCategory category, qint64 bytes, int files) {
  cleaner::CategoryResult result;
  result.category = category;
  result.bytes = bytes;
  for (int i = 0; i < files; ++i) {
    cleaner::JunkFile file;
    file.path = QStringLiteral("/junk/%1").arg(i);
    result.files << file;
  }
  return result;
}

// Sources answering at once from their fields; a test makes any one of them wait.
struct FakeWorld {
  SystemInfo system = systemRecord(1000, 500);
  bool systemFails = false;
  ScanDepth depth = ScanDepth::standard;
  QList<cleaner::ScanCategory> categories{cleaner::ScanCategory::userCache,
                                          cleaner::ScanCategory::logs};
  std::map<cleaner::ScanCategory, QList<cleaner::CategoryResult>> junk;
  std::function<QFuture<QList<cleaner::CategoryResult>>(cleaner::ScanCategory)> scanHook;
  QList<cleaner::ScanResult> handedToCleaner;
  std::optional<JunkSelection> selection;  // default: everything handed over
  SecurityAuditData audit{{check("firewall", 0, 2)}, 100};
  bool auditFails = false;
  std::function<QFuture<SecurityAuditData>()> auditHook;
  QList<SecurityAuditData> shownAudits;
  QStringList risky;
  bool extensionsFail = false;
  int extensionScans = 0;
  QList<DriveReading> drives{{QStringLiteral("nvme0n1"), QStringLiteral("healthy")}};
  std::function<QFuture<QList<DriveReading>>()> drivesHook;
  std::optional<SystemMetrics> metrics;
  std::optional<QString> stored;

  SmartScanSources sources() {
    SmartScanSources s;
    s.systemInfo = [this] {
      if (systemFails) throw std::runtime_error("no system record");
      return system;
    };
    s.depth = [this] { return depth; };
    s.includeHidden = [] { return false; };
    s.downloadsOldDays = [] { return 7; };
    s.categories = [this](ScanDepth) { return categories; };
    s.scanCategory = [this](cleaner::ScanCategory category, int, bool) {
      if (scanHook) return scanHook(category);
      return readyFuture(junk[category]);
    };
    s.handToCleaner = [this](const cleaner::ScanResult& result) {
      handedToCleaner << result;
      return selection.value_or(JunkSelection{result.totalBytes, result.totalFiles});
    };
    s.runAudit = [this]() -> QFuture<SecurityAuditData> {
      if (auditHook) return auditHook();
      if (auditFails) {
        return QtFuture::makeExceptionalFuture<SecurityAuditData>(
            std::make_exception_ptr(std::runtime_error("audit broke")));
      }
      return readyFuture(audit);
    };
    s.showAudit = [this](const SecurityAuditData& data) { shownAudits << data; };
    s.riskyExtensions = [this]() -> QFuture<QStringList> {
      ++extensionScans;
      if (extensionsFail) {
        return QtFuture::makeExceptionalFuture<QStringList>(
            std::make_exception_ptr(std::runtime_error("no profiles")));
      }
      return readyFuture(risky);
    };
    s.readDrives = [this] { return drivesHook ? drivesHook() : readyFuture(drives); };
    s.currentMetrics = [this] { return metrics; };
    s.loadResult = [this] { return stored; };
    s.saveResult = [this](const QByteArray& json) { stored = QString::fromUtf8(json); };
    return s;
  }
};

}  // namespace zt::app::dashboard::testing
