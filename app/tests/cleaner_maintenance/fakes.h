#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>
#include <QStringList>
#include <QThread>
#include <map>
#include <memory>

#include "features/cleaner/services/alarm_clock.h"
#include "features/cleaner/services/maintenance_channel.h"

namespace zt::app::cleaner::testing {

// A maintenance channel whose replies the test gives, one pending run per action id.
class FakeMaintenanceChannel final : public MaintenanceChannel {
 public:
  QFuture<QVariantMap> runAction(const QString& wireId) override {
    calls << wireId;
    auto promise = std::make_shared<QPromise<QVariantMap>>();
    promise->start();
    pending[wireId] = promise;
    return promise->future();
  }
  QFuture<QVariantMap> checkActions() override {
    ++checks;
    return QtFuture::makeReadyFuture(refusals);
  }
  void reply(const QString& wireId, const QVariantMap& answer) {
    auto promise = pending.at(wireId);
    pending.erase(wireId);
    promise->addResult(answer);
    promise->finish();
  }
  void fail(const QString& wireId, const char* error) {
    auto promise = pending.at(wireId);
    pending.erase(wireId);
    promise->setException(std::make_exception_ptr(std::runtime_error(error)));
    promise->finish();
  }

  QStringList calls;
  std::map<QString, std::shared_ptr<QPromise<QVariantMap>>> pending;
  // What checkActions answers: the reply maps of the actions that cannot run here.
  QVariantMap refusals;
  int checks = 0;
};

// A clock the test moves by hand; alarms ring when it passes them.
class FakeAlarmClock final : public AlarmClock {
 public:
  struct Pending {
    QDateTime at;
    std::function<void()> ring;
    bool cancelled = false;
  };
  class FakeAlarm final : public Alarm {
   public:
    explicit FakeAlarm(std::shared_ptr<Pending> pending) : pending_(std::move(pending)) {}
    ~FakeAlarm() override { pending_->cancelled = true; }

   private:
    std::shared_ptr<Pending> pending_;
  };

  QDateTime now() const override { return now_; }
  std::unique_ptr<Alarm> after(std::chrono::milliseconds delay,
                               std::function<void()> ring) override {
    delays.push_back(delay);
    auto pending =
        std::make_shared<Pending>(Pending{now_.addMSecs(delay.count()), std::move(ring)});
    alarms.push_back(pending);
    return std::make_unique<FakeAlarm>(pending);
  }
  // Moves the time on and rings every alarm due by then, in order.
  void advance(std::chrono::milliseconds by) {
    now_ = now_.addMSecs(by.count());
    for (std::size_t i = 0; i < alarms.size(); ++i) {
      auto pending = alarms[i];
      if (!pending->cancelled && pending->ring && pending->at <= now_) {
        auto ring = std::exchange(pending->ring, nullptr);
        ring();
      }
    }
  }
  int live() const {
    int count = 0;
    for (const auto& pending : alarms) count += !pending->cancelled && pending->ring ? 1 : 0;
    return count;
  }

  std::vector<std::chrono::milliseconds> delays;
  std::vector<std::shared_ptr<Pending>> alarms;

 private:
  QDateTime now_ = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
};

inline void settle() {
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace zt::app::cleaner::testing

namespace zt::app::cleaner::testing {
inline bool waitUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 1000 && !done(); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  return done();
}
}  // namespace zt::app::cleaner::testing
