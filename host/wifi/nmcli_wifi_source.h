#pragma once

#include <QString>
#include <QStringList>

#include "platform/command_runner.h"
#include "wifi/wifi_source.h"

namespace zt::host {

// One line of nmcli's terse output (-t -e yes): fields split at ':' with "\:" and "\\"
// unescaped.
QStringList splitNmcliTerseLine(const QString& line);

// NetworkManager reports signal as a quality percentage, which it computes from the
// driver's dBm reading by clamping it to -100..-40 dBm and mapping that range linearly
// onto 0..100 %. The inverse of that mapping gives back dBm: -100 + 0.6 × percent
// (100 % → -40 dBm, 50 % → -70 dBm, 0 % → -100 dBm). Readings stronger than -40 dBm or
// weaker than -100 dBm were clamped by NetworkManager and cannot be recovered.
int signalPercentToDbm(int percent);

// NetworkManager does not report a noise measurement. The noise is taken from the
// kernel's /proc/net/wireless line of the interface when its driver fills one in (a
// negative dBm above -256); otherwise it is not measured (0), never a nominal figure.
std::optional<int> noiseFromProcNetWireless(const QString& procText, const QString& device);

// The rate the interface transmits at now, from the "tx bitrate:" line of
// `iw dev <device> link`; none when the interface is not associated or the line is missing.
// (nmcli's RATE is the best rate the access point offers, not the one in use.)
std::optional<double> txBitrateFromIwLink(const QString& output);

// nmcli's SECURITY column ("WPA2 WPA3", "WPA1 WPA2 802.1X", "WEP", "OWE", "" for open) as
// the security kinds a network supports, and as the one value of a current association.
QSet<int> securityKindsFromNmcli(const QString& flags);
int interfaceSecurityFromNmcli(const QString& flags);

WifiBand bandFromFrequency(const QString& frequencyText);

// Parses `nmcli -t -e yes -f IN-USE,SSID,BSSID,CHAN,FREQ,SIGNAL,SECURITY device wifi list`.
struct NmcliAccessPoint {
  bool inUse = false;
  WifiNetworkRecord network;
  QString securityFlags;
};
QList<NmcliAccessPoint> parseNmcliWifiList(const QString& output);

// The first Wi-Fi device of `nmcli -t -e yes -f DEVICE,TYPE device`, or empty.
QString parseNmcliWifiDevice(const QString& output);

// Wi-Fi through NetworkManager's command-line client.
class NmcliWifiSource final : public WifiSource {
 public:
  explicit NmcliWifiSource(CommandRunner& runner,
                           QString nmcli = locateSystemTool(QStringLiteral("nmcli")),
                           QString procNetWireless = QStringLiteral("/proc/net/wireless"),
                           QString iw = locateSystemTool(QStringLiteral("iw")))
      : runner_(runner),
        nmcli_(std::move(nmcli)),
        procNetWireless_(std::move(procNetWireless)),
        iw_(std::move(iw)) {}

  std::optional<WifiInterfaceRecord> defaultInterface() override;
  std::optional<QList<WifiNetworkRecord>> scan() override;
  std::optional<QString> missingTool() const override;
  std::optional<QVariantMap> lastTimeout() const override;

 private:
  std::optional<QString> runNmcli(const QStringList& arguments);
  // The transmit rate in use, or 0 when it cannot be read (no iw, not associated).
  double txRateInUse(const QString& device);

  void noteTimeout(const CommandOutput& output);

  CommandRunner& runner_;
  QString nmcli_;
  QString procNetWireless_;
  QString iw_;
};

}  // namespace zt::host
