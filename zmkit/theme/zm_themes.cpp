#include "theme/zm_themes.h"

#include <QHash>
#include <QQmlEngine>

namespace zt::kit {

ZmThemes::ZmThemes(QObject* parent) : QObject(parent) {}

ZmThemes* ZmThemes::instance() {
  static ZmThemes* themes = new ZmThemes();
  return themes;
}

ZmThemes* ZmThemes::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
  return instance();
}

ZmTheme* ZmThemes::objectFor(const ThemeRef& themeData) {
  static QHash<const ThemeData*, ZmTheme*> objects;
  ZmTheme*& object = objects[themeData.get()];
  if (!object) {
    object = new ZmTheme(themeData);
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
  }
  return object;
}

ZmTheme* ZmThemes::kitLight() const { return objectFor(kit_theme::light()); }
ZmTheme* ZmThemes::kitDark() const { return objectFor(kit_theme::dark()); }
ZmTheme* ZmThemes::fallback() const { return m_fallback ? m_fallback.data() : kitDark(); }

void ZmThemes::setFallback(ZmTheme* theme) {
  if (m_fallback == theme) return;
  m_fallback = theme;
  emit fallbackChanged();
}

ZmTheme* ZmThemes::withAccent(ZmTheme* theme, const QString& accent) const {
  if (!theme) return nullptr;
  return objectFor(kit_theme::applyAccent(theme->ref(), accent));
}

}  // namespace zt::kit
