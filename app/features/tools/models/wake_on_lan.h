#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

struct WolDevice {
  QString name;
  QString macAddress;  // saved upper-case with ":" separators
  std::optional<QString> ip;
  std::optional<QDateTime> lastWake;  // local time
  bool operator==(const WolDevice&) const = default;
};

enum class WolMacError { missing, invalidFormat };

// Why a trimmed MAC text cannot be used: six hexadecimal pairs separated by ":" or "-".
std::optional<WolMacError> validateMac(const QString& mac);
QString wolMacErrorText(WolMacError error, const AppLocalizations& l10n);
// The six address bytes once every ":" and "-" is gone, or none.
std::optional<QByteArray> parseMac(const QString& mac);
// Six bytes 0xFF, then the address sixteen times (102 bytes).
QByteArray magicPacket(const QByteArray& address);
// "-" becomes ":", everything upper-case.
QString normalizedMac(const QString& mac);
// What the MAC field holds after an edit: up to twelve hexadecimal digits, upper-case, in
// pairs joined by ":".
QString formattedMacInput(const QString& text);

// The stored form: a JSON array of {"name", "macAddress", "ip"?, "lastWake"? (ms)}.
QString encodeWolDevices(const QList<WolDevice>& devices);
// An unreadable value gives an empty list.
QList<WolDevice> decodeWolDevices(const QString& text);

// "Never", "Just now", minutes, hours or days since the last wake.
QString wolLastWakeText(const AppLocalizations& l10n, const std::optional<QDateTime>& lastWake,
                        const QDateTime& now);

}  // namespace zt::app::tools
