#pragma once

#include <QList>
#include <QObject>
#include <optional>

#include "core/providers/provider_scope.h"
#include "features/network/models/dns_leak.h"

namespace zt::app::network {

// What the last DNS leak test of the run found, one flag per resolver that leaked; none
// before the first test. Kept apart from the DNS tab so that other pages read it without
// opening the network page.
class LeakTestRecord : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  const std::optional<QList<bool>>& flags() const { return flags_; }
  // Takes the results of the DNS tab's state; announces only a change.
  void record(const std::optional<QList<DnsLeakResult>>& results);

 signals:
  void changed();

 private:
  std::optional<QList<bool>> flags_;
};

extern const Provider<LeakTestRecord> leakTestRecordProvider;

}  // namespace zt::app::network
