#pragma once

#include <QProcessEnvironment>
#include <QString>

#include "core/shell/services/tarvo_platform.h"

namespace zt::app::deep_link {

// Makes this program the user's handler of zelmortarvo: links. On Linux it writes the
// handler's desktop entry into the user's applications folder and names it the default
// for the scheme in the user's mimeapps.list; nothing system-wide is touched. On other
// systems the application bundle declares the scheme, so there is nothing to do.
class UrlSchemeRegistrar {
 public:
  static inline const QString kMimeType = QStringLiteral("x-scheme-handler/zelmortarvo");

  UrlSchemeRegistrar(TarvoPlatform platform, QProcessEnvironment environment, QString program);

  // False when the entry or the default could not be written.
  bool registerScheme() const;

  // $XDG_DATA_HOME/applications (default ~/.local/share/applications); empty without a home.
  QString applicationsFolder() const;
  // $XDG_CONFIG_HOME/mimeapps.list (default ~/.config/mimeapps.list); empty without a home.
  QString mimeAppsFile() const;

 private:
  QString xdgFolder(const char* variable, const QString& fallbackBelowHome) const;

  TarvoPlatform platform_;
  QProcessEnvironment environment_;
  QString program_;
};

// The text of a mimeapps.list with `desktopId` as the default of `mimeType` in its
// "[Default Applications]" group; every other line stays as it was.
QString withDefaultHandler(const QString& mimeApps, const QString& mimeType,
                           const QString& desktopId);

}  // namespace zt::app::deep_link
