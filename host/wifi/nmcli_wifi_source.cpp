#include "wifi/nmcli_wifi_source.h"

#include <QFile>
#include <QRegularExpression>
#include <cmath>

#include "channels/result_map.h"
#include "platform/tool_deadlines.h"

namespace zt::host {

namespace {

const QStringList kListFields = {QStringLiteral("-t"),
                                 QStringLiteral("-e"),
                                 QStringLiteral("yes"),
                                 QStringLiteral("-f"),
                                 QStringLiteral("IN-USE,SSID,BSSID,CHAN,FREQ,SIGNAL,SECURITY"),
                                 QStringLiteral("device"),
                                 QStringLiteral("wifi"),
                                 QStringLiteral("list")};

std::optional<int> leadingNumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)"));
  const auto match = number.match(text);
  if (!match.hasMatch()) return std::nullopt;
  return static_cast<int>(std::lround(match.captured(1).toDouble()));
}

}  // namespace

QStringList splitNmcliTerseLine(const QString& line) {
  QStringList fields;
  QString current;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line.at(i);
    if (c == QLatin1Char('\\') && i + 1 < line.size()) {
      current.append(line.at(++i));
    } else if (c == QLatin1Char(':')) {
      fields.append(current);
      current.clear();
    } else {
      current.append(c);
    }
  }
  fields.append(current);
  return fields;
}

int signalPercentToDbm(int percent) {
  const int clamped = std::clamp(percent, 0, 100);
  return static_cast<int>(std::lround(-100.0 + 0.6 * clamped));
}

std::optional<int> noiseFromProcNetWireless(const QString& procText, const QString& device) {
  // "wlan0: 0000   54.  -56.  -95.  0 0 0 0 0 0": status, link, level, noise, ...
  for (const QString& line : procText.split(QLatin1Char('\n'))) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0 || line.left(colon).trimmed() != device) continue;
    const QStringList columns = line.mid(colon + 1).simplified().split(QLatin1Char(' '));
    if (columns.size() < 4) return std::nullopt;
    QString noiseText = columns.at(3);
    noiseText.remove(QLatin1Char('.'));
    bool ok = false;
    const int noise = noiseText.toInt(&ok);
    if (!ok || noise >= 0 || noise <= -256) return std::nullopt;
    return noise;
  }
  return std::nullopt;
}

std::optional<double> txBitrateFromIwLink(const QString& output) {
  // "\ttx bitrate: 866.7 MBit/s VHT-MCS 9 80MHz short GI VHT-NSS 2"
  static const QRegularExpression rate(
      QStringLiteral("^\\s*tx bitrate:\\s*(\\d+(?:\\.\\d+)?)\\s*MBit/s"),
      QRegularExpression::MultilineOption);
  const auto match = rate.match(output);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toDouble();
}

QSet<int> securityKindsFromNmcli(const QString& flags) {
  using namespace security;
  const QStringList parts = flags.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const bool enterprise = parts.contains(QLatin1String("802.1X"));
  const bool wpa1 = parts.contains(QLatin1String("WPA1")),
             wpa2 = parts.contains(QLatin1String("WPA2")),
             wpa3 = parts.contains(QLatin1String("WPA3")),
             wep = parts.contains(QLatin1String("WEP")), owe = parts.contains(QLatin1String("OWE"));
  QSet<int> kinds;
  if (parts.isEmpty() || flags.trimmed() == QLatin1String("--")) kinds.insert(kNone);
  if (wpa3) kinds.insert(enterprise ? kWpa3Enterprise : kWpa3Personal);
  if (wpa2) kinds.insert(enterprise ? kWpa2Enterprise : kWpa2Personal);
  if (wpa1) kinds.insert(enterprise ? kWpaEnterprise : kWpaPersonal);
  if (wep) kinds.insert(enterprise ? kDynamicWep : kWep);
  if (owe) kinds.insert(kOwe);
  return kinds;
}

int interfaceSecurityFromNmcli(const QString& flags) {
  using namespace security;
  const QSet<int> kinds = securityKindsFromNmcli(flags);
  if (kinds.contains(kWpa3Enterprise)) return kWpa3Enterprise;
  if (kinds.contains(kWpa3Personal))
    return kinds.contains(kWpa2Personal) ? kWpa3Transition : kWpa3Personal;
  if (kinds.contains(kWpa2Enterprise))
    return kinds.contains(kWpaEnterprise) ? kWpaEnterpriseMixed : kWpa2Enterprise;
  if (kinds.contains(kWpa2Personal))
    return kinds.contains(kWpaPersonal) ? kWpaPersonalMixed : kWpa2Personal;
  if (kinds.contains(kWpaEnterprise)) return kWpaEnterprise;
  if (kinds.contains(kWpaPersonal)) return kWpaPersonal;
  if (kinds.contains(kDynamicWep)) return kDynamicWep;
  if (kinds.contains(kWep)) return kWep;
  if (kinds.contains(kOwe)) return kOwe;
  if (kinds.contains(kNone)) return kNone;
  return kUnknown;
}

WifiBand bandFromFrequency(const QString& frequencyText) {
  const auto mhz = leadingNumber(frequencyText);
  if (!mhz) return WifiBand::Other;
  if (*mhz >= 5925 && *mhz <= 7125) return WifiBand::Band6GHz;
  if (*mhz >= 5150 && *mhz < 5925) return WifiBand::Band5GHz;
  return WifiBand::Other;
}

QList<NmcliAccessPoint> parseNmcliWifiList(const QString& output) {
  QList<NmcliAccessPoint> points;
  for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QStringList f = splitNmcliTerseLine(line);
    if (f.size() < 7) continue;
    NmcliAccessPoint point;
    point.inUse = f.at(0).trimmed() == QLatin1String("*");
    WifiNetworkRecord& network = point.network;
    if (!f.at(1).isEmpty() && f.at(1) != QLatin1String("--")) network.ssid = f.at(1);
    if (!f.at(2).isEmpty()) network.bssid = f.at(2);
    bool ok = false;
    const int channel = f.at(3).toInt(&ok);
    if (ok) network.channel = channel;
    network.band = bandFromFrequency(f.at(4));
    const int percent = f.at(5).toInt(&ok);
    network.rssiDbm = ok ? signalPercentToDbm(percent) : -100;
    point.securityFlags = f.at(6);
    network.supportedSecurity = securityKindsFromNmcli(f.at(6));
    points.append(point);
  }
  return points;
}

QString parseNmcliWifiDevice(const QString& output) {
  for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QStringList f = splitNmcliTerseLine(line);
    if (f.size() >= 2 && f.at(1) == QLatin1String("wifi")) return f.at(0);
  }
  return QString();
}

std::optional<QString> NmcliWifiSource::missingTool() const {
  if (!nmcli_.isEmpty()) return std::nullopt;
  return QStringLiteral("nmcli");
}

namespace {
// Reads run on pool threads, one read per thread at a time.
thread_local std::optional<QVariantMap> tLastTimeout;
}  // namespace

std::optional<QVariantMap> NmcliWifiSource::lastTimeout() const { return tLastTimeout; }

void NmcliWifiSource::noteTimeout(const CommandOutput& output) {
  if (output.timedOut) tLastTimeout = resultFromCommand(output);
}

std::optional<QString> NmcliWifiSource::runNmcli(const QStringList& arguments) {
  if (nmcli_.isEmpty()) return std::nullopt;
  const CommandOutput output = runner_.run(nmcli_, arguments, std::nullopt, deadline::kNmcli);
  noteTimeout(output);
  if (!output.started || output.crashed || output.exitCode != 0) return std::nullopt;
  return QString::fromUtf8(output.standardOutput);
}

double NmcliWifiSource::txRateInUse(const QString& device) {
  if (iw_.isEmpty()) return 0;
  const CommandOutput output = runner_.run(
      iw_, {QStringLiteral("dev"), device, QStringLiteral("link")}, std::nullopt, deadline::kIw);
  if (!output.started || output.crashed || output.exitCode != 0) return 0;
  return txBitrateFromIwLink(QString::fromUtf8(output.standardOutput)).value_or(0);
}

std::optional<WifiInterfaceRecord> NmcliWifiSource::defaultInterface() {
  tLastTimeout.reset();
  const auto devices =
      runNmcli({QStringLiteral("-t"), QStringLiteral("-e"), QStringLiteral("yes"),
                QStringLiteral("-f"), QStringLiteral("DEVICE,TYPE"), QStringLiteral("device")});
  if (!devices) return std::nullopt;
  const QString device = parseNmcliWifiDevice(*devices);
  if (device.isEmpty()) return std::nullopt;

  WifiInterfaceRecord interface;
  const auto list =
      runNmcli(kListFields + QStringList{QStringLiteral("ifname"), device,
                                         QStringLiteral("--rescan"), QStringLiteral("no")});
  if (!list) return interface;
  const QList<NmcliAccessPoint> points = parseNmcliWifiList(*list);
  for (const NmcliAccessPoint& point : points) {
    interface.cachedScan.append(point.network);
    if (!point.inUse || interface.ssid) continue;
    interface.ssid = point.network.ssid;
    interface.bssid = point.network.bssid;
    interface.channel = point.network.channel;
    interface.band = point.network.band;
    interface.rssiDbm = point.network.rssiDbm;
    interface.security = interfaceSecurityFromNmcli(point.securityFlags);
  }
  if (interface.ssid) interface.txRateMbps = txRateInUse(device);
  QFile proc(procNetWireless_);
  std::optional<int> noise;
  if (proc.open(QIODevice::ReadOnly))
    noise = noiseFromProcNetWireless(QString::fromUtf8(proc.readAll()), device);
  interface.noiseDbm = noise.value_or(0);
  return interface;
}

std::optional<QList<WifiNetworkRecord>> NmcliWifiSource::scan() {
  const auto list =
      runNmcli(kListFields + QStringList{QStringLiteral("--rescan"), QStringLiteral("auto")});
  if (!list) return std::nullopt;
  QList<WifiNetworkRecord> networks;
  for (const NmcliAccessPoint& point : parseNmcliWifiList(*list)) networks.append(point.network);
  return networks;
}

}  // namespace zt::host
