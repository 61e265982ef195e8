#include "channels/background.h"

namespace zt::host {

QThreadPool& hostPool() {
  static QThreadPool* pool = [] {
    auto* created = new QThreadPool();
    created->setMaxThreadCount(16);
    created->setExpiryTimeout(30000);
    return created;
  }();
  return *pool;
}

}  // namespace zt::host
