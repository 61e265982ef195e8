#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "features/network/models/connection_facts.h"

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

// Reads the overview's connection facts: the addresses first, then the router, the DNS
// servers and the proxy switch from the platform's tools at the same time. Never fails:
// what cannot be read stays unknown.
class ConnectionInfoReader {
 public:
  using FileReader = std::function<std::optional<QString>(const QString& path)>;

  ConnectionInfoReader(ProgramRunner& runner, InterfaceLister& interfaces,
                       TarvoPlatform platform = currentPlatform(), FileReader readFile = {});

  QFuture<ConnectionFacts> read();
  AddressFacts readAddresses();

 private:
  ProgramRunner& runner_;
  InterfaceLister& interfaces_;
  TarvoPlatform platform_;
  FileReader readFile_;
};

}  // namespace zt::app::network
