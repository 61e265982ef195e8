#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>

#include "bridge/records.h"

namespace zt::app::tools {

// What the tools ask of the core: digests, encryption, shredding and the startup items. The
// production form calls the bridge client; tests hand in a fake.
class ToolsCore {
 public:
  virtual ~ToolsCore() = default;
  virtual QFuture<ChecksumResultData> computeFileChecksums(const QString& path) = 0;
  // Both fail with the core's EncryptorFailureData when the operation itself refuses.
  virtual QFuture<EncryptResultData> encryptFile(const QString& input, const QString& output,
                                                 const QString& password) = 0;
  virtual QFuture<DecryptResultData> decryptFile(const QString& input, const QString& output,
                                                 const QString& password) = 0;
  virtual QFuture<ShredResultData> shredFiles(const QStringList& paths, quint32 passes) = 0;
  // What starts by itself (on Linux the autostart entries and systemd user services) and
  // its switch, shared with the applications page's startup tab.
  virtual QFuture<QList<StartupItemData>> getStartupItems() = 0;
  virtual QFuture<bool> setStartupItemEnabled(const QString& path, bool enabled) = 0;
};

class BridgeToolsCore final : public ToolsCore {
 public:
  QFuture<ChecksumResultData> computeFileChecksums(const QString& path) override;
  QFuture<EncryptResultData> encryptFile(const QString& input, const QString& output,
                                         const QString& password) override;
  QFuture<DecryptResultData> decryptFile(const QString& input, const QString& output,
                                         const QString& password) override;
  QFuture<ShredResultData> shredFiles(const QStringList& paths, quint32 passes) override;
  QFuture<QList<StartupItemData>> getStartupItems() override;
  QFuture<bool> setStartupItemEnabled(const QString& path, bool enabled) override;
};

}  // namespace zt::app::tools
