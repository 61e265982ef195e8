#include "features/network/models/port_scan_plan.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>

#include "shared/utils/endpoint_text.h"

namespace zt::app::network {
namespace {

constexpr quint16 kQuick[] = {21,  22,  23,   25,   53,   80,   110,  143,  443,  445,
                              993, 995, 3306, 3389, 5432, 5900, 6379, 8080, 8443, 27017};
constexpr quint16 kStandard[] = {
    20,   21,   22,   23,   25,   53,   67,    68,    80,    88,    110,  119,  123,  135,
    137,  138,  139,  143,  161,  162,  389,   443,   445,   465,   514,  515,  548,  554,
    587,  631,  636,  873,  993,  995,  1080,  1433,  1521,  1723,  2049, 2181, 2375, 2376,
    3000, 3306, 3389, 4243, 5000, 5432, 5672,  5900,  5901,  6379,  6443, 7474, 8000, 8080,
    8443, 8888, 9090, 9092, 9200, 9300, 11211, 15672, 27017, 27018, 50000};
constexpr int kFullLast = 1024;
constexpr int kLastPort = 65535;
constexpr int kMaxTargetLength = 253;

// An integer as the port field writes one: decimal with an optional "+", or "0x" hex.
std::optional<qint64> readNumber(QString text) {
  text = text.trimmed();
  if (text.startsWith(QLatin1Char('+'))) text.remove(0, 1);
  if (text.isEmpty() || text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')))
    return std::nullopt;
  bool ok = false;
  qint64 value = 0;
  if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
    const QString digits = text.mid(2);
    if (digits.isEmpty() || digits.startsWith(QLatin1Char('+')) ||
        digits.startsWith(QLatin1Char('-')))
      return std::nullopt;
    value = digits.toLongLong(&ok, 16);
  } else {
    value = text.toLongLong(&ok, 10);
  }
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace

QList<quint16> presetPorts(PortScanType type) {
  switch (type) {
    case PortScanType::quick:
      return QList<quint16>(std::begin(kQuick), std::end(kQuick));
    case PortScanType::standard:
      return QList<quint16>(std::begin(kStandard), std::end(kStandard));
    case PortScanType::full: {
      QList<quint16> ports;
      ports.reserve(kFullLast);
      for (int port = 1; port <= kFullLast; ++port) ports.append(static_cast<quint16>(port));
      return ports;
    }
    case PortScanType::custom:
      break;
  }
  return {};
}

QList<quint16> parseCustomPorts(const QString& text) {
  std::set<int> ports;
  for (const QString& raw : text.split(QLatin1Char(','))) {
    const QString piece = raw.trimmed();
    if (piece.isEmpty()) continue;
    if (!piece.contains(QLatin1Char('-'))) {
      const auto port = readNumber(piece);
      if (port && *port >= 1 && *port <= kLastPort) ports.insert(static_cast<int>(*port));
      continue;
    }
    const QStringList bounds = piece.split(QLatin1Char('-'));
    if (bounds.size() != 2) continue;
    const auto start = readNumber(bounds[0]);
    const auto end = readNumber(bounds[1]);
    if (!start || !end || *start > *end) continue;
    // The start has no lower bound of its own; nothing goes past the last port.
    for (qint64 port = std::max<qint64>(*start, 0); port <= *end && port <= kLastPort; ++port)
      ports.insert(static_cast<int>(port));
  }
  QList<quint16> sorted;
  sorted.reserve(static_cast<qsizetype>(ports.size()));
  for (int port : ports) sorted.append(static_cast<quint16>(port));
  return sorted;
}

bool isIpv6Literal(const QString& target) {
  const bool bracketed = target.startsWith(QLatin1Char('[')) && target.endsWith(QLatin1Char(']'));
  return isIpv6Address(bracketed ? target.mid(1, target.size() - 2) : target);
}

std::optional<QString> validatePortScanTarget(const QString& target) {
  // Anchored at the very end: "$" alone would let a trailing line break through.
  static const QRegularExpression kPattern(
      QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z0-9][a-zA-Z0-9.\\-:]*")));
  if (target.isEmpty()) return kTargetEmpty;
  if (target.size() > kMaxTargetLength) return kTargetTooLong;
  if (!kPattern.match(target).hasMatch() && !isIpv6Literal(target)) return kTargetInvalid;
  return std::nullopt;
}

}  // namespace zt::app::network
