#pragma once

#include <QByteArray>
#include <QFile>
#include <QFuture>
#include <QList>
#include <QPromise>
#include <QStringList>
#include <memory>

#include "shared/utils/privileged_runner.h"

namespace zt::app::testing {

// Records what would run as the administrator (nothing ever does), with the content of the
// file a copy ("cp … source target") would take at the moment of the call; answers as the
// test says, at once or when it releases the held answer.
class FakePrivilegedRunner final : public PrivilegedRunner {
 public:
  QFuture<PrivilegedResult> run(const QString& program, const QStringList& arguments) override {
    calls << (QStringList{program} + arguments);
    if (program.endsWith(QLatin1String("/cp")) && arguments.size() >= 2) {
      QFile source(arguments.at(arguments.size() - 2));
      copied = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    }
    if (!hold) return QtFuture::makeReadyFuture(answer);
    pending_ = std::make_shared<QPromise<PrivilegedResult>>();
    pending_->start();
    return pending_->future();
  }
  // Completes the held call with `result`.
  void release(const PrivilegedResult& result) {
    pending_->addResult(result);
    pending_->finish();
  }

  QList<QStringList> calls;
  QByteArray copied;
  PrivilegedResult answer{PrivilegedResult::Outcome::done, {}};
  bool hold = false;

 private:
  std::shared_ptr<QPromise<PrivilegedResult>> pending_;
};

}  // namespace zt::app::testing
