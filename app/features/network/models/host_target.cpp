#include "features/network/models/host_target.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace zt::app::network {
namespace {

constexpr int kMaxHostLength = 253;

bool isIpv4(const QString& text) {
  static const QRegularExpression kQuad(QRegularExpression::anchoredPattern(
      QStringLiteral("(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})")));
  const auto match = kQuad.match(text);
  if (!match.hasMatch()) return false;
  for (int group = 1; group <= 4; ++group) {
    if (match.captured(group).toInt() > 255) return false;
  }
  return true;
}

}  // namespace

bool isValidHostTarget(const QString& target) {
  static const QRegularExpression kName(
      QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_][A-Za-z0-9_.\\-]*")));
  if (target.isEmpty() || target.size() > kMaxHostLength) return false;
  QHostAddress address;
  if (!target.contains(QLatin1Char('%')) && address.setAddress(target)) return true;
  return kName.match(target).hasMatch();
}

bool isValidScanRange(const QString& range) {
  if (range == QLatin1String("auto")) return true;
  const qsizetype slash = range.indexOf(QLatin1Char('/'));
  if (slash < 0) return isIpv4(range);
  static const QRegularExpression kPrefix(
      QRegularExpression::anchoredPattern(QStringLiteral("\\d{1,2}")));
  const QString prefix = range.mid(slash + 1);
  return isIpv4(range.left(slash)) && kPrefix.match(prefix).hasMatch() && prefix.toInt() <= 32;
}

}  // namespace zt::app::network
