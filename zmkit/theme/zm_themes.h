#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

#include "theme/zm_theme.h"

class QQmlEngine;
class QJSEngine;

namespace zt::kit {

// Process-wide theme objects: the kit's own light and dark themes and the fallback theme
// that an item outside any `Zm.theme` scope sees.
class ZmThemes : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  // The kit's light theme.
  Q_PROPERTY(zt::kit::ZmTheme* kitLight READ kitLight CONSTANT)
  // The kit's dark theme.
  Q_PROPERTY(zt::kit::ZmTheme* kitDark READ kitDark CONSTANT)
  // The theme of items outside every scope (the kit's dark theme until one is set).
  Q_PROPERTY(zt::kit::ZmTheme* fallback READ fallback WRITE setFallback NOTIFY fallbackChanged)

 public:
  static ZmThemes* instance();
  static ZmThemes* create(QQmlEngine*, QJSEngine*);

  ZmTheme* kitLight() const;
  ZmTheme* kitDark() const;
  ZmTheme* fallback() const;
  void setFallback(ZmTheme* theme);

  // The one theme object of a themeData (kept for the process, so QML can hold it).
  static ZmTheme* objectFor(const ThemeRef& themeData);
  Q_INVOKABLE zt::kit::ZmTheme* withAccent(zt::kit::ZmTheme* theme, const QString& accent) const;

 signals:
  void fallbackChanged();

 private:
  explicit ZmThemes(QObject* parent = nullptr);
  QPointer<ZmTheme> m_fallback;
};

}  // namespace zt::kit
