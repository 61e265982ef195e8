#pragma once

#include <QThreadPool>
#include <QVariant>
#include <memory>
#include <utility>

#include "services/method_channel.h"

namespace zt::host {

// The pool on which channel work leaves the main thread. Tools may block for long (a
// password prompt, a benchmark), so it is the host's own pool, not the global one.
QThreadPool& hostPool();

// Runs `work(owner)` on the host pool and answers its value; when the owner has gone by
// the time the work starts, answers `whenGone`. The answer reaches the caller on the
// main thread (the messenger's thread).
template <typename Owner, typename Work>
void answerOnBackground(std::weak_ptr<Owner> owner, const zmkit::MethodResult& result,
                        QVariant whenGone, Work work) {
  hostPool().start([owner = std::move(owner), result, whenGone = std::move(whenGone),
                    work = std::move(work)]() mutable {
    if (auto strong = owner.lock()) {
      result.success(QVariant(work(*strong)));
    } else {
      result.success(whenGone);
    }
  });
}

}  // namespace zt::host
