#include "core/shell/services/scan_cache.h"

#include <algorithm>

namespace zt::app {

void ScanCache::add(QObject* owner, std::function<void()> forget) {
  holders_.push_back({owner, std::move(forget)});
}

void ScanCache::clear() {
  std::erase_if(holders_, [](const Holder& holder) { return holder.owner.isNull(); });
  const std::vector<Holder> alive = holders_;
  for (const Holder& holder : alive) {
    if (holder.owner) holder.forget();
  }
}

}  // namespace zt::app
