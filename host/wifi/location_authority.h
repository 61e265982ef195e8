#pragma once

#include <functional>

namespace zt::host {

enum class LocationStatus { NotDetermined, Restricted, Denied, Authorized };

// The system's permission to see Wi-Fi names. Used on the main thread only.
class LocationAuthority {
 public:
  virtual ~LocationAuthority() = default;
  virtual LocationStatus status() = 0;
  // Raises the system's prompt; `onDecided` runs on the main thread when the status
  // changes.
  virtual void requestAuthorization(std::function<void()> onDecided) = 0;
};

// Linux has no location permission for Wi-Fi scans: always authorised.
class AlwaysAuthorized final : public LocationAuthority {
 public:
  LocationStatus status() override { return LocationStatus::Authorized; }
  void requestAuthorization(std::function<void()>) override {}
};

}  // namespace zt::host
