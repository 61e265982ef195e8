#include "features/apps/models/leftover_selection.h"

#include <QStringList>

namespace zt::app::apps {

namespace {

// Letters and digits only, lower-cased: "Foo Bar-2.app" becomes "foobar2app".
QString normalized(const QString& text) {
  QString kept;
  for (const QChar c : text) {
    if (c.isLetterOrNumber()) kept += c.toLower();
  }
  return kept;
}

QString stem(const QString& name) {
  for (const QString& suffix :
       {QStringLiteral(".plist"), QStringLiteral(".savedState"), QStringLiteral(".desktop")}) {
    if (name.endsWith(suffix, Qt::CaseInsensitive)) return name.left(name.size() - suffix.size());
  }
  return name;
}

}  // namespace

bool preselectLeftover(const LeftoverFileData& leftover, const QString& bundleId,
                       const QString& appName) {
  static const QStringList byName{QStringLiteral("appSupport"), QStringLiteral("preferences"),
                                  QStringLiteral("cache"), QStringLiteral("launchAgent"),
                                  QStringLiteral("autostart")};
  if (!byName.contains(leftover.category())) return true;
  const QString name = leftover.path().section(u'/', -1, -1, QString::SectionSkipEmpty);
  const QString lower = name.toLower();
  const QString id = bundleId.trimmed().toLower();
  if (!id.isEmpty() && lower.contains(id)) return true;
  const QString app = normalized(appName);
  if (app.isEmpty()) return false;
  const QString whole = normalized(stem(name));
  return whole == app || whole.contains(app);
}

}  // namespace zt::app::apps
