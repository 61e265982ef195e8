#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zt::app::network {

// The presets of the port scanner; `custom` reads the user's port field.
enum class PortScanType { quick, standard, full, custom };

// The ports of a preset, in the order the core receives them; empty for `custom`.
QList<quint16> presetPorts(PortScanType type);

// The custom port field: comma-separated ports and start-end ranges, trimmed; what does
// not read as a port or a range is skipped. Duplicates collapse; the answer is ascending.
QList<quint16> parseCustomPorts(const QString& text);

// Why a scan target is refused, as the English message the state keeps; none when the
// target may be scanned: a name or address of letters, digits, dots, hyphens and colons, or
// an IPv6 address in any form ("::1", "[::1]", "fe80::1%eth0"). The target is not trimmed.
std::optional<QString> validatePortScanTarget(const QString& target);
// An IPv6 address, bare or in brackets, with its zone if it has one.
bool isIpv6Literal(const QString& target);

inline const QString kTargetEmpty = QStringLiteral("Target cannot be empty");
inline const QString kTargetTooLong = QStringLiteral("Target too long");
inline const QString kTargetInvalid =
    QStringLiteral("Invalid target: only alphanumeric, dots, hyphens, and colons allowed");

}  // namespace zt::app::network
