#pragma once

#include <memory>
#include <optional>

#include "services/method_channel.h"
#include "wifi/location_authority.h"
#include "wifi/wifi_source.h"

namespace zt::host {

// The "zelmor_tarvo/wifi" channel: "scanNetworks" → list of network maps,
// "getWifiInfo" → info map or null, both behind the location gate. When the tool the source
// reads with is not installed, both answer the error "commandNotFound" with the program's
// name as its details.
class WifiHandler : public std::enable_shared_from_this<WifiHandler> {
 public:
  WifiHandler(std::shared_ptr<WifiSource> source, std::shared_ptr<LocationAuthority> authority)
      : source_(std::move(source)), authority_(std::move(authority)) {}

  void route(const zmkit::MethodCall& call, const zmkit::MethodResult& result);
  void handleScanNetworks(const zmkit::MethodResult& result);
  void handleGetWifiInfo(const zmkit::MethodResult& result);
  // Releases parked calls once the user has decided (scan first, then info).
  void locationAuthorizationChanged();

 private:
  enum class Kind { Scan, Info };
  void gate(Kind kind, const zmkit::MethodResult& result);
  void startRead(Kind kind, const zmkit::MethodResult& result);
  static QVariant refusedAnswer(Kind kind);

  std::shared_ptr<WifiSource> source_;
  std::shared_ptr<LocationAuthority> authority_;
  std::optional<zmkit::MethodResult> pendingScanResult_;
  std::optional<zmkit::MethodResult> pendingInfoResult_;
};

}  // namespace zt::host
