#include "features/tools/services/tools_core.h"

#include "bridge/api.h"

namespace zt::app::tools {

QFuture<ChecksumResultData> BridgeToolsCore::computeFileChecksums(const QString& path) {
  return api::computeFileChecksums(path);
}

QFuture<EncryptResultData> BridgeToolsCore::encryptFile(const QString& input, const QString& output,
                                                        const QString& password) {
  return api::encryptFile(input, output, password);
}

QFuture<DecryptResultData> BridgeToolsCore::decryptFile(const QString& input, const QString& output,
                                                        const QString& password) {
  return api::decryptFile(input, output, password);
}

QFuture<ShredResultData> BridgeToolsCore::shredFiles(const QStringList& paths, quint32 passes) {
  return api::shredFiles(paths, passes);
}

QFuture<QList<StartupItemData>> BridgeToolsCore::getStartupItems() {
  return api::getStartupItems();
}

QFuture<bool> BridgeToolsCore::setStartupItemEnabled(const QString& path, bool enabled) {
  return api::setStartupItemEnabled(path, enabled);
}

}  // namespace zt::app::tools
