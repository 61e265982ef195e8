#include "features/apps/models/leftover_categories.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "features/apps/models/app_labels.h"
#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::apps {

namespace {

int indexOfCategory(const QList<LeftoverGroup>& groups, const QString& category) {
  for (int i = 0; i < groups.size(); ++i) {
    if (groups.at(i).category == category) return i;
  }
  return -1;
}

bool isKnownCategory(const QString& category) {
  static const QStringList known{
      QStringLiteral("appSupport"), QStringLiteral("preferences"), QStringLiteral("cache"),
      QStringLiteral("logs"),       QStringLiteral("launchAgent"), QStringLiteral("container"),
      QStringLiteral("savedState"), QStringLiteral("cookies"),     QStringLiteral("crashReports")};
  return known.contains(category);
}

}  // namespace

qint64 LeftoverGroup::size() const { return totalSize(leftovers); }

qint64 totalSize(const QList<LeftoverFileData>& leftovers) {
  qint64 sum = 0;
  for (const LeftoverFileData& leftover : leftovers) {
    const qint64 size = cappedSize(leftover.size());
    sum = size > std::numeric_limits<qint64>::max() - sum ? std::numeric_limits<qint64>::max()
                                                          : sum + size;
  }
  return sum;
}

QList<LeftoverGroup> groupByFirstAppearance(const QList<LeftoverFileData>& leftovers) {
  QList<LeftoverGroup> groups;
  for (const LeftoverFileData& leftover : leftovers) {
    const int at = indexOfCategory(groups, leftover.category());
    if (at < 0) {
      groups.append({leftover.category(), {leftover}});
    } else {
      groups[at].leftovers.append(leftover);
    }
  }
  return groups;
}

QList<LeftoverGroup> groupByCategoryCode(const QList<LeftoverFileData>& leftovers) {
  QList<LeftoverGroup> groups = groupByFirstAppearance(leftovers);
  std::stable_sort(
      groups.begin(), groups.end(),
      [](const LeftoverGroup& a, const LeftoverGroup& b) { return a.category < b.category; });
  return groups;
}

QString sheetCategoryLabel(const QString& category, const AppLocalizations& l) {
  if (category == u"appSupport") return l.apps_uninstallSheet_catAppSupport();
  if (category == u"preferences") return l.apps_uninstallSheet_catPreferences();
  if (category == u"cache") return l.apps_uninstallSheet_catCaches();
  if (category == u"logs") return l.apps_uninstallSheet_catLogs();
  if (category == u"launchAgent") return l.apps_uninstallSheet_catLaunchAgents();
  if (category == u"container") return l.apps_uninstallSheet_catContainers();
  if (category == u"savedState") return l.apps_uninstallSheet_catSavedState();
  if (category == u"cookies") return l.apps_uninstallSheet_catCookies();
  if (category == u"crashReports") return l.apps_uninstallSheet_catCrashReports();
  if (category == u"autostart") return l.apps_addon_typeAutostartEntries();
  if (category == u"launcher") return l.apps_uninstallSheet_catLaunchers();
  return category;
}

QString dialogCategoryLabel(const QString& category, const AppLocalizations& l) {
  if (isKnownCategory(category)) return l.apps_pkgCategory(category);
  if (category == u"autostart") return l.apps_addon_typeAutostartEntries();
  if (category == u"launcher") return l.apps_uninstallSheet_catLaunchers();
  return category.left(1).toUpper() + category.mid(1);
}

int categoryGlyph(const QString& category, int fallback) {
  if (category == u"appSupport") return kit::ZmGlyph::Layers2;
  if (category == u"preferences") return kit::ZmGlyph::SlidersHorizontal;
  if (category == u"cache") return kit::ZmGlyph::Archive;
  if (category == u"logs") return kit::ZmGlyph::ScrollText;
  if (category == u"launchAgent" || category == u"autostart" || category == u"launcher") {
    return kit::ZmGlyph::Rocket;
  }
  if (category == u"container") return kit::ZmGlyph::Container;
  if (category == u"savedState") return kit::ZmGlyph::Clock;
  if (category == u"cookies") return kit::ZmGlyph::Cookie;
  if (category == u"crashReports") return kit::ZmGlyph::AlertOctagon;
  return fallback;
}

QString sheetPath(const QString& path, const QString& home) {
  if (!home.isEmpty() && path.startsWith(home)) return u'~' + path.mid(home.size());
  const QString library = QStringLiteral("/Library/");
  const qsizetype at = path.indexOf(library);
  if (at >= 0) return QStringLiteral("~/Library/") + path.mid(at + library.size());
  return path;
}

QString dialogPath(const QString& path) {
  static const QRegularExpression userFolder(QStringLiteral("^/(Users|home)/[^/]+/"));
  QString shown = path;
  return shown.replace(userFolder, QStringLiteral("~/"));
}

}  // namespace zt::app::apps
