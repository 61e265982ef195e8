#include "maintenance/snap_revisions.h"

#include <QRegularExpression>
#include <QStringList>

namespace zt::host {
namespace {

const QStringList kHeader = {QStringLiteral("Name"),      QStringLiteral("Version"),
                             QStringLiteral("Rev"),       QStringLiteral("Tracking"),
                             QStringLiteral("Publisher"), QStringLiteral("Notes")};

QStringList columns(const QString& line) {
  static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
  return line.trimmed().split(kBlanks, Qt::SkipEmptyParts);
}

bool validName(const QString& name) {
  // A snap name, optionally with its instance key ("name_key").
  static const QRegularExpression kName(
      QStringLiteral("^[a-z0-9](?:[a-z0-9-]{0,38}[a-z0-9])?(?:_[a-z0-9]{1,10})?$"));
  return kName.match(name).hasMatch();
}

bool validRevision(const QString& revision) {
  static const QRegularExpression kRevision(QStringLiteral("^x?[0-9]{1,12}$"));
  return kRevision.match(revision).hasMatch();
}

}  // namespace

std::optional<QList<SnapRevision>> disabledSnapRevisions(const QString& listing) {
  const QStringList lines = listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (lines.isEmpty() || columns(lines.first()) != kHeader) return std::nullopt;
  QList<SnapRevision> disabled;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (lines[i].trimmed().isEmpty()) continue;
    const QStringList row = columns(lines[i]);
    if (row.size() != kHeader.size() || !validName(row[0]) || !validRevision(row[2])) {
      return std::nullopt;
    }
    if (row[5].split(QLatin1Char(',')).contains(QStringLiteral("disabled"))) {
      disabled.append({row[0], row[2]});
    }
  }
  return disabled;
}

}  // namespace zt::host
