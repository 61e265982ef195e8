#include "features/network/state/leak_test_record.h"

namespace zt::app::network {

void LeakTestRecord::record(const std::optional<QList<DnsLeakResult>>& results) {
  std::optional<QList<bool>> flags;
  if (results) {
    flags.emplace();
    for (const DnsLeakResult& result : *results) flags->append(result.isLeak);
  }
  if (flags == flags_) return;
  flags_ = std::move(flags);
  emit changed();
}

const Provider<LeakTestRecord> leakTestRecordProvider{
    QStringLiteral("leakTestRecord"),
    [](ProviderScope&) { return std::make_shared<LeakTestRecord>(); }};

}  // namespace zt::app::network
