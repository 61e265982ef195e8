#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <optional>

#include "features/network/models/connection_facts.h"
#include "shared/utils/loop_task.h"

namespace zt::app {
class ProgramRunner;
// Declared here without its values: moc reads this header, and its predefined "linux"
// macro would break the enumeration's definition.
enum class TarvoPlatform;
TarvoPlatform currentPlatform();
}  // namespace zt::app

namespace zt::app::network {

// The machine's interfaces with their addresses, loopback and link-local left out.
class InterfaceLister {
 public:
  virtual ~InterfaceLister() = default;
  virtual QList<NetworkInterfaceEntry> list() = 0;
};

class SystemInterfaceLister : public InterfaceLister {
 public:
  QList<NetworkInterfaceEntry> list() override;
};

class NetworkCore;

// Reads the overview's connection facts: the addresses first, then the router, the DNS
// servers and the proxy switch from the platform's tools at the same time. On Linux the
// DNS servers are the core's reading, the same the DNS tab shows (the upstream servers
// behind a local stub resolver). Never fails: what cannot be read stays unknown.
class ConnectionInfoReader {
 public:
  ConnectionInfoReader(ProgramRunner& runner, InterfaceLister& interfaces, NetworkCore& core,
                       TarvoPlatform platform = currentPlatform());

  QFuture<ConnectionFacts> read();
  AddressFacts readAddresses();

 private:
  LoopTask<QStringList> dnsServers();

  ProgramRunner& runner_;
  InterfaceLister& interfaces_;
  NetworkCore& core_;
  TarvoPlatform platform_;
};

}  // namespace zt::app::network
