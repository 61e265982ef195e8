#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/shell/services/tarvo_platform.h"

namespace zt::app::deep_link {

// The file name (and desktop id) of the desktop entry a copy that is not installed (a build
// tree) registers itself with; an installed copy's own entry has another id.
inline const QString kSchemeHandlerFile = QStringLiteral("zelmor_tarvo.zelmor_tarvo.desktop");

// That entry: hidden from menus, it runs `program` for zelmortarvo: links. `icon` names the
// installed icon (none when empty).
QString schemeHandlerDesktopEntry(const QString& program, const QString& icon = QString());

// Makes a copy that is not installed the user's handler of zelmortarvo: links, where the user
// has no other: an installed copy's entry (or another program's) declares the scheme itself,
// and a default the user chose stands. On Linux it then writes the hidden entry into the
// user's applications folder and names it the default for the scheme in the user's
// mimeapps.list, each only when it changed; nothing system-wide is touched. On other systems
// the application bundle declares the scheme, so there is nothing to do.
class UrlSchemeRegistrar {
 public:
  static inline const QString kMimeType = QStringLiteral("x-scheme-handler/zelmortarvo");

  // `desktopId` is the application's own (that of an installed copy's entry, and its icon's).
  UrlSchemeRegistrar(TarvoPlatform platform, QProcessEnvironment environment, QString program,
                     QString desktopId = QString());

  // False when the entry or the default could not be written.
  bool registerScheme() const;

  // $XDG_DATA_HOME/applications (default ~/.local/share/applications); empty without a home.
  QString applicationsFolder() const;
  // $XDG_CONFIG_HOME/mimeapps.list (default ~/.config/mimeapps.list); empty without a home.
  QString mimeAppsFile() const;

  // Every applications folder, the user's first, then those of $XDG_DATA_DIRS.
  QStringList applicationsFolders() const;
  // Every mimeapps.list in the order the defaults are looked up (the user's configuration,
  // the system's, then those beside the applications), each folder's desktop-specific ones
  // ($XDG_CURRENT_DESKTOP) first.
  QStringList mimeAppsFiles() const;

  // The desktop id the first mimeapps.list that names an existing entry as the scheme's
  // default names; nothing when none does.
  std::optional<QString> defaultHandler() const;
  // Whether an installed copy's own entry declares the scheme: looked up by its id alone.
  bool ownEntryHandles() const;
  // Whether any entry other than the hidden one declares the scheme.
  bool anotherEntryHandles() const;

 private:
  QString xdgFolder(const char* variable, const QString& fallbackBelowHome) const;
  QStringList xdgFolders(const char* variable, const QString& fallback) const;
  bool entryExists(const QString& desktopId) const;

  TarvoPlatform platform_;
  QProcessEnvironment environment_;
  QString program_;
  QString desktopId_;
};

// The text of a mimeapps.list with `desktopId` as the default of `mimeType` in its
// "[Default Applications]" group; every other line stays as it was.
QString withDefaultHandler(const QString& mimeApps, const QString& mimeType,
                           const QString& desktopId);

// The desktop ids a mimeapps.list names as the default of `mimeType`, in their order.
QStringList defaultHandlersIn(const QString& mimeApps, const QString& mimeType);

}  // namespace zt::app::deep_link
