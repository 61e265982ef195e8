#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "features/tools/state/ssl_checker_notifier.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

struct SslDetailRow {
  Q_GADGET
  QML_VALUE_TYPE(sslDetailRow)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)

 public:
  QString label;
  QString value;
  bool operator==(const SslDetailRow&) const = default;
};

// One certificate card. `tone` is "critical", "warning" or "" (valid).
struct SslCertView {
  Q_GADGET
  QML_VALUE_TYPE(sslCertView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString subject MEMBER subject)
  Q_PROPERTY(QString status MEMBER status)
  Q_PROPERTY(QString tone MEMBER tone)
  Q_PROPERTY(QList<zt::app::tools::SslDetailRow> rows MEMBER rows)
  Q_PROPERTY(double elapsed MEMBER elapsed)
  Q_PROPERTY(QString fingerprintLabel MEMBER fingerprintLabel)
  Q_PROPERTY(QString fingerprint MEMBER fingerprint)
  Q_PROPERTY(QStringList fingerprintPieces MEMBER fingerprintPieces)
  Q_PROPERTY(bool canCopy MEMBER canCopy)
  Q_PROPERTY(QString copyTip MEMBER copyTip)
  Q_PROPERTY(QString namesLabel MEMBER namesLabel)
  Q_PROPERTY(QStringList names MEMBER names)

 public:
  QString title;
  QString subject;
  QString status;
  QString tone;
  QList<SslDetailRow> rows;
  double elapsed = 0;  // share of the validity period that has passed, 0 to 1
  QString fingerprintLabel;
  QString fingerprint;
  // The fingerprint in the pieces a line may end after (each ends with its colon).
  QStringList fingerprintPieces;
  bool canCopy = false;
  QString copyTip;
  QString namesLabel;
  QStringList names;
  bool operator==(const SslCertView&) const = default;
};

struct SslToolView {
  Q_GADGET
  QML_VALUE_TYPE(sslToolView)
  Q_PROPERTY(QString domainHint MEMBER domainHint)
  Q_PROPERTY(bool checking MEMBER checking)
  Q_PROPERTY(QString checkLabel MEMBER checkLabel)
  Q_PROPERTY(QString recentLabel MEMBER recentLabel)
  Q_PROPERTY(QStringList recentDomains MEMBER recentDomains)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QString inspecting MEMBER inspecting)
  Q_PROPERTY(QString idleHint MEMBER idleHint)
  Q_PROPERTY(QString idleSubtitle MEMBER idleSubtitle)
  Q_PROPERTY(QList<zt::app::tools::SslCertView> certs MEMBER certs)

 public:
  QString domainHint;
  bool checking = false;
  QString checkLabel;
  QString recentLabel;
  QStringList recentDomains;
  QString errorText;
  QString body;  // "checking", "certs" or "idle"
  QString inspecting;
  QString idleHint;
  QString idleSubtitle;
  QList<SslCertView> certs;
  bool operator==(const SslToolView&) const = default;
};

// The status word and its tone: not trusted or not issued for the host is "Invalid",
// past its end "Expired", not yet valid "Invalid", then "Valid" above 30 days left and
// "Expiring soon" below.
QString sslStatusText(const AppLocalizations& l10n, const CertInfo& cert);
QString sslStatusTone(const CertInfo& cert);
QString sslExpiryText(const AppLocalizations& l10n, int daysLeft);
// Whole days passed of the whole days of validity, 0 to 1.
double sslElapsedShare(const CertInfo& cert, const QDateTime& now);
// "2026-03-04 05:06" in the certificate's UTC time.
QString sslDateText(const QDateTime& utc);
SslCertView sslCertView(const CertInfo& cert, const QString& host, const QDateTime& now,
                        const AppLocalizations& l10n);
SslToolView sslToolView(const SslState& state, const QDateTime& now, const AppLocalizations& l10n);

}  // namespace zt::app::tools
