#include "shared/utils/platform_utils.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <vector>

#include "services/desktop_opener.h"
#include "shared/utils/path_text.h"

namespace zt::app::platform_utils {

namespace {

QString absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// A text of this process's user's entry in the password database; none when there is
// no entry or the field is empty.
std::optional<QString> passwdField(char* passwd::*field) {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !(found->*field) || (found->*field)[0] == '\0') {
    return std::nullopt;
  }
  return QString::fromLocal8Bit(found->*field);
}

std::optional<QString> passwdHome() { return passwdField(&passwd::pw_dir); }

}  // namespace

void revealInFileManager(const QString& path) {
  if (path.isEmpty()) return;
  kit::DesktopOpener::current().revealInFileManager(absolute(path));
}

void openFile(const QString& path) {
  if (path.isEmpty()) return;
  kit::DesktopOpener::current().openUrl(QUrl::fromLocalFile(absolute(path)));
}

void revealPathText(const QString& pathText) {
  QString shown = pathText;
  // A folder of a path text is the text before a "/", itself a path text.
  while (!shown.isEmpty() && !qtPath(shown)) shown = shown.left(shown.lastIndexOf(u'/'));
  if (const std::optional<QString> path = qtPath(shown)) revealInFileManager(*path);
}

void openPathText(const QString& pathText) {
  const std::optional<QByteArray> bytes = nativePath(pathText);
  if (!bytes || !bytes->startsWith('/')) return;
  kit::DesktopOpener::current().openUrl(fileUrl(*bytes));
}

std::optional<QString> homeDirectoryFrom(const std::optional<QString>& homeVariable,
                                         const std::function<std::optional<QString>()>& lookup) {
  if (homeVariable && !homeVariable->isEmpty()) return homeVariable;
  if (auto home = lookup ? lookup() : std::nullopt; home && !home->isEmpty()) return home;
  return std::nullopt;
}

std::optional<QString> homeDirectory() {
  const QByteArray home = qgetenv("HOME");
  return homeDirectoryFrom(
      home.isNull() ? std::nullopt : std::optional<QString>(QString::fromLocal8Bit(home)),
      passwdHome);
}

std::optional<QString> currentUserName() { return passwdField(&passwd::pw_name); }

}  // namespace zt::app::platform_utils
