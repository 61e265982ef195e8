#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "features/tools/models/certificate_info.h"
#include "features/tools/services/tls_probe.h"
#include "shared/utils/loop_task.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

struct SslState {
  QString domain;  // the host of the last check
  quint16 port = SslTarget::kDefaultPort;
  bool isChecking = false;
  QList<CertInfo> certs;  // the server's own certificate after a successful check
  std::optional<SslError> error;
  std::optional<QString> errorDetail;
  QStringList recentDomains;  // targets' labels, most recent first, at most five

  std::optional<QString> errorText(const AppLocalizations& l10n) const;
};

// Connects to a host over TLS and summarises the certificate it presents, whether or not
// it verifies; the summary says whether it is trusted, current and issued for the host.
class SslCheckerNotifier : public QObject {
  Q_OBJECT
 public:
  using Clock = std::function<QDateTime()>;
  SslCheckerNotifier(std::shared_ptr<TlsProbe> probe, Clock now = {}, QObject* parent = nullptr);
  ~SslCheckerNotifier() override;

  const SslState& state() const { return state_; }

  QFuture<void> check(const QString& input);

 signals:
  void stateChanged();

 private:
  LoopTask<void> runCheck(SslTarget target);
  void publish(SslState state);

  std::shared_ptr<TlsProbe> probe_;
  Clock now_;
  SslState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::tools
