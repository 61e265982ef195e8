#include "shared/places/firefox_profiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zt::app {
namespace {

struct Section {
  QString name;
  QString path;
  QString profileName;
  bool relative = true;
};

void addProfile(QList<FirefoxProfile>& profiles, const Section& section, const QDir& root) {
  if (!section.name.startsWith(QStringLiteral("Profile")) || section.path.isEmpty()) return;
  const QString folder =
      section.relative ? QDir::cleanPath(root.filePath(section.path)) : section.path;
  const QString name =
      section.profileName.isEmpty() ? QFileInfo(folder).fileName() : section.profileName;
  profiles.append({folder, name});
}

}  // namespace

std::optional<QList<FirefoxProfile>> firefoxIniProfiles(const QString& root) {
  QFile file(QDir(root).filePath(QStringLiteral("profiles.ini")));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  const QDir rootDir(root);
  QList<FirefoxProfile> profiles;
  Section section;
  for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) {
      continue;
    }
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      addProfile(profiles, section, rootDir);
      section = {line.mid(1, line.size() - 2), {}, {}, true};
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0) continue;
    const QString key = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1).trimmed();
    if (key == u"Path") section.path = value;
    if (key == u"Name") section.profileName = value;
    if (key == u"IsRelative") section.relative = value != u"0";
  }
  addProfile(profiles, section, rootDir);
  if (profiles.isEmpty()) return std::nullopt;
  return profiles;
}

}  // namespace zt::app
