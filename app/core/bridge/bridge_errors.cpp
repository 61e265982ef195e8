#include "core/bridge/bridge_errors.h"

#include "core/log/unhandled_error.h"
#include "zt_bridge/client_records.h"

namespace zt::app {

QString bridgeErrorText(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const zt::bridge::client::EncryptorFailureData& failure) {
    return QStringLiteral("EncryptorFailureData(") + failure.code() + QStringLiteral(": ") +
           failure.message() + QLatin1Char(')');
  } catch (const zt::bridge::client::MissingToolData& missing) {
    return QStringLiteral("MissingToolData(") + missing.program() + QLatin1Char(')');
  } catch (...) {
  }
  return exceptionText(error);
}

}  // namespace zt::app
