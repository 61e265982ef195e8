#include "features/network/models/host_target.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace zt::app::network {
namespace {

constexpr int kMaxHostLength = 253;

}  // namespace

bool isValidHostTarget(const QString& target) {
  static const QRegularExpression kName(
      QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_][A-Za-z0-9_.\\-]*")));
  if (target.isEmpty() || target.size() > kMaxHostLength) return false;
  QHostAddress address;
  if (!target.contains(QLatin1Char('%')) && address.setAddress(target)) return true;
  return kName.match(target).hasMatch();
}

}  // namespace zt::app::network
