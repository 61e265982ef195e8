#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "features/tools/models/wake_on_lan.h"
#include "features/tools/services/wol_sender.h"
#include "shared/utils/loop_task.h"

namespace zt::app {
class AppLocalizations;
class PreferenceStore;
}  // namespace zt::app

namespace zt::app::tools {

enum class WolOutcome { sent, invalidMac, failed };

struct WolResult {
  WolOutcome outcome = WolOutcome::sent;
  QString macAddress;  // normalised when sent, as given when invalid, empty on failure
  QString detail;      // the failure's text
  QString text(const AppLocalizations& l10n) const;
  bool operator==(const WolResult&) const = default;
};

struct WolState {
  QList<WolDevice> savedDevices;
  QString currentMac;
  bool isSending = false;
  std::optional<WolResult> lastResult;
};

// Wakes machines by their MAC address and keeps the saved devices under
// `wol_saved_devices`. One notifier serves the application's whole run.
class WolNotifier : public QObject {
  Q_OBJECT
 public:
  using Clock = std::function<QDateTime()>;
  static inline const QString kStoreKey = QStringLiteral("wol_saved_devices");

  WolNotifier(PreferenceStore& prefs, std::shared_ptr<WolSender> sender, Clock now = {},
              QObject* parent = nullptr);
  ~WolNotifier() override;

  const WolState& state() const { return state_; }

  // Parses the text without validating it; the outcome lands in lastResult.
  QFuture<void> sendWakePacket(const QString& mac);
  void setMac(const QString& mac);
  void saveDevice(const QString& name, const QString& mac);
  void removeDevice(int index);

 signals:
  void stateChanged();

 private:
  LoopTask<void> runSend(QString mac, QByteArray address);
  void publish(WolState state);
  void persist(const QList<WolDevice>& devices);

  PreferenceStore& prefs_;
  std::shared_ptr<WolSender> sender_;
  Clock now_;
  WolState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::tools
