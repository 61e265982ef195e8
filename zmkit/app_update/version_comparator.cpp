#include "app_update/version_comparator.h"

#include <QStringList>

namespace zt::kit {
namespace {

std::optional<qint64> decimal(const QString& piece) {
  if (piece.isEmpty()) return std::nullopt;
  for (QChar c : piece) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  }
  bool ok = false;
  const qint64 value = piece.toLongLong(&ok);
  return ok ? std::optional<qint64>(value) : std::nullopt;
}

int sign(qint64 difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

}  // namespace

ParsedVersion parseVersion(const QString& text) {
  QString rest = text.trimmed();
  if (rest.startsWith(QLatin1Char('v')) || rest.startsWith(QLatin1Char('V'))) rest.remove(0, 1);
  ParsedVersion parsed;
  const qsizetype dash = rest.indexOf(QLatin1Char('-'));
  if (dash >= 0) {
    parsed.preRelease = rest.mid(dash + 1);
    rest.truncate(dash);
  }
  const qsizetype plus = rest.indexOf(QLatin1Char('+'));
  if (plus >= 0) rest.truncate(plus);
  for (const QString& piece : rest.split(QLatin1Char('.'))) {
    parsed.numbers.append(decimal(piece).value_or(0));
  }
  while (parsed.numbers.size() < 3) parsed.numbers.append(0);
  return parsed;
}

int comparePreRelease(const QString& x, const QString& y) {
  const QStringList left = x.split(QLatin1Char('.'));
  const QStringList right = y.split(QLatin1Char('.'));
  const qsizetype positions = std::max(left.size(), right.size());
  for (qsizetype i = 0; i < positions; ++i) {
    const QString a = left.value(i);
    const QString b = right.value(i);
    if (a.isEmpty() != b.isEmpty()) return a.isEmpty() ? -1 : 1;
    const std::optional<qint64> numberA = decimal(a);
    const std::optional<qint64> numberB = decimal(b);
    if (numberA && numberB) {
      if (*numberA != *numberB) return sign(*numberA - *numberB);
      continue;
    }
    if (numberA) return -1;
    if (numberB) return 1;
    const int order = QString::compare(a, b, Qt::CaseSensitive);
    if (order != 0) return sign(order);
  }
  return 0;
}

VersionComparison VersionComparator::compare(const QString& a, const QString& b) {
  const ParsedVersion left = parseVersion(a);
  const ParsedVersion right = parseVersion(b);
  for (int i = 0; i < 3; ++i) {
    if (left.numbers[i] != right.numbers[i]) {
      return left.numbers[i] > right.numbers[i] ? VersionComparison::newer
                                                : VersionComparison::older;
    }
  }
  if (!left.preRelease && !right.preRelease) return VersionComparison::same;
  if (!left.preRelease) return VersionComparison::newer;
  if (!right.preRelease) return VersionComparison::older;
  const int order = comparePreRelease(*left.preRelease, *right.preRelease);
  return order > 0   ? VersionComparison::newer
         : order < 0 ? VersionComparison::older
                     : VersionComparison::same;
}

}  // namespace zt::kit
