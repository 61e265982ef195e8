#include "features/apps/models/leftover_selection.h"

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

// The name without its last extension ("Notes.conf" is "Notes"); a hidden name's leading
// dot is no extension.
QString withoutExtension(const QString& name) {
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot > 0 ? name.left(dot) : name;
}

bool namedById(const QString& name, const QString& bundleId) {
  const QString id = bundleId.trimmed().toLower();
  if (id.isEmpty()) return false;
  const QString lower = name.toLower();
  if (lower == id || withoutExtension(lower) == id) return true;
  // "com.acme.photo.helper", "TEAM.com.acme.photo": the whole identifier among the parts.
  const QString dot = QStringLiteral(".");
  return id.contains(dot) && (dot + lower + dot).contains(dot + id + dot);
}

bool namedByWholeName(const QString& name, const QString& appName) {
  const QString app = normalized(appName);
  return !app.isEmpty() && (normalized(name) == app || normalized(withoutExtension(name)) == app);
}

}  // namespace

bool preselectLeftover(const LeftoverFileData& leftover, const QString& bundleId,
                       const QString& appName) {
  if (leftover.refusal()) return false;
  const QString name = leftover.path().section(u'/', -1, -1, QString::SectionSkipEmpty);
  return namedById(name, bundleId) || namedByWholeName(name, appName);
}

}  // namespace zt::app::apps
