#include "core/bridge/core_lib.h"

#include <QPromise>

#include "core/bridge/bridge_errors.h"
#include "core/bridge/port_registry.h"
#include "zt_bridge/client_operations.h"

namespace zt::app {
namespace {

void checkContentHash(CoreLibBinding& binding) {
  const qint32 coreHash = binding.contentHash();
  const qint32 clientHash = bridge::client::kContentHash;
  if (coreHash == clientHash) return;
  throw BridgeStateError(
      QStringLiteral("The bridge is out of sync: the client's content hash is ") +
      QString::number(clientHash) + QStringLiteral(" and the core's is ") +
      QString::number(coreHash) +
      QStringLiteral(". One side was rebuilt without the other; rebuild both. (Equal hashes "
                     "would not prove that nothing else changed.)"));
}

void handOverMessaging(CoreLibBinding& binding) {
  binding.storePostFunction(&PortRegistry::post);
  const zt_messaging_api table{ZT_MESSAGING_API_VERSION, sizeof(zt_messaging_api),
                               &PortRegistry::post};
  const intptr_t status = binding.initMessaging(table);
  if (status != ZT_MESSAGING_OK) {
    throw BridgeStateError(QStringLiteral("The core refused the messaging table (status ") +
                           QString::number(status) + QLatin1Char(')'));
  }
  static bool shutdownAttached = false;  // once per process
  if (!shutdownAttached) {
    shutdownAttached = true;
    const zt_shutdown_fn callback = binding.shutdownCallback();
    PortRegistry::instance().addShutdownCallback([callback] { callback(nullptr); });
  }
}

}  // namespace

QFuture<void> failedFuture(std::exception_ptr error) {
  QPromise<void> promise;
  QFuture<void> future = promise.future();
  promise.start();
  promise.setException(error);
  promise.finish();
  return future;
}

CoreLib& CoreLib::instance() {
  static CoreLib* coreLib = new CoreLib();  // lives as long as the process
  return *coreLib;
}

void CoreLib::bind(std::shared_ptr<OpenedLibrary> library) {
  if (state_) {
    throw BridgeStateError(QStringLiteral("The bridge must not be initialised twice"));
  }
  auto binding = std::make_shared<CoreLibBinding>(std::move(library));
  checkContentHash(*binding);
  auto api = std::make_unique<CoreLibApi>(binding);
  handOverMessaging(*binding);
  state_ = std::make_unique<State>(State{std::move(binding), std::move(api)});
}

QFuture<void> CoreLib::init(std::shared_ptr<OpenedLibrary> library) {
  try {
    bind(std::move(library));
    return runCoreInitializers();
  } catch (...) {
    return failedFuture(std::current_exception());
  }
}

CoreLibApi& CoreLib::api() {
  if (!state_) {
    throw BridgeStateError(QStringLiteral(
        "The bridge has not been initialised. Was the initialisation (CoreLib::init) awaited?"));
  }
  return *state_->api;
}

QFuture<void> CoreLib::runCoreInitializers() { return api().initApp(); }

}  // namespace zt::app
