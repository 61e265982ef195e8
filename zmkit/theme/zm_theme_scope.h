#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

#include "theme/zm_theme.h"

class QQuickItem;

namespace zt::kit {

// `Zm.theme` on any item: the theme set there, else the nearest ancestor's, else the
// process fallback. Setting it on an item re-themes every descendant that reads it, the
// contents of popups declared below it included.
class ZmThemeAttached : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  // The theme in effect at this item.
  Q_PROPERTY(zt::kit::ZmTheme* theme READ theme WRITE setTheme RESET resetTheme NOTIFY themeChanged)

 public:
  explicit ZmThemeAttached(QObject* owner);
  ZmTheme* theme() const;
  void setTheme(ZmTheme* theme);
  void resetTheme();

 signals:
  void themeChanged();

 private:
  void reinherit();
  void setResolved(ZmTheme* theme);
  void propagate();
  QQuickItem* ownerItem() const;

  QPointer<ZmTheme> m_explicit;
  QPointer<ZmTheme> m_resolved;
};

class Zm : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Zm only carries attached properties")
  QML_ATTACHED(zt::kit::ZmThemeAttached)

 public:
  static ZmThemeAttached* qmlAttachedProperties(QObject* object) {
    return new ZmThemeAttached(object);
  }
};

}  // namespace zt::kit
