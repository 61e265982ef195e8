#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zt::app::cleaner {

// The names and settings texts the developer-tool cache scan reads: the IDE products by
// folder name, NetBeans versions, Eclipse's log names and the two settings files that
// list Eclipse workspaces.

// The product an IDE folder belongs to ("PyCharmCE2023.2" → "PyCharm CE 2023.2"): the
// vendor's prefixes are tried in order, the longer Android Studio one first; none when
// no prefix matches. `vendor` is "Google" or any other vendor folder.
std::optional<QString> matchProduct(const QString& folderName, const QString& vendor);

// A NetBeans user-folder name that is a version ("12.0") as its numbers; none otherwise.
std::optional<QList<int>> netBeansVersion(const QString& name);
// Compares two versions number by number, a missing number counting as 0.
int compareVersions(const QList<int>& a, const QList<int>& b);
// The names whose version is lower than the newest one's, in text order; names that are
// not versions are never among them.
QStringList olderVersions(const QStringList& names);

// ".log" or ".bak_<digits>.log".
bool isEclipseLog(const QString& name);
// The workspaces of the RECENT_WORKSPACES entry of org.eclipse.ui.ide.prefs.
QStringList parseRecentWorkspaces(const QString& preferences);
// A value of a Java properties file with its escapes resolved.
QString unescapeProperty(const QString& value);

// The folders Oomph's locations.setup names: workspaces and installations.
struct OomphLocations {
  QStringList workspaces;
  QStringList installations;
};
OomphLocations parseOomphLocations(const QString& setup);

// One editor of the VS Code family: its folder and the tool name its items carry.
struct EditorFolder {
  QString folder;
  QString tool;
};
const QList<EditorFolder>& editorFolders();

}  // namespace zt::app::cleaner
