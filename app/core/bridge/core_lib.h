#pragma once

#include <QFuture>
#include <memory>

#include "core/bridge/core_lib_binding.h"
#include "core/bridge/dynamic_library.h"
#include "zt_bridge/core_lib_api.h"

namespace zt::app {

// The client's entry to the core library. Its state (the binding and the CoreLibApi)
// is installed once by init() and never cleared; until then every call through api()
// fails with the not-initialised error.
class CoreLib {
 public:
  CoreLib() = default;
  CoreLib(const CoreLib&) = delete;
  CoreLib& operator=(const CoreLib&) = delete;

  // The process-wide instance that the client functions use.
  static CoreLib& instance();

  // Binds the library, checks the content hash, hands over the posting function and the
  // messaging table, installs the state and then runs init_app. The future fails with the
  // first error; a failure of init_app leaves the state installed.
  QFuture<void> init(std::shared_ptr<OpenedLibrary> library);

  bool isInitialized() const { return state_ != nullptr; }

  // The installed CoreLibApi; throws the not-initialised BridgeStateError without one.
  CoreLibApi& api();

  // Awaits init_app.
  QFuture<void> runCoreInitializers();

 private:
  struct State {
    std::shared_ptr<CoreLibBinding> binding;
    std::unique_ptr<CoreLibApi> api;
  };

  void bind(std::shared_ptr<OpenedLibrary> library);

  std::unique_ptr<State> state_;
};

// A future that has already failed with `error`.
QFuture<void> failedFuture(std::exception_ptr error);

}  // namespace zt::app
