#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QVariantAnimation>

#include "core/theme/tarvo_theme.h"

namespace zt::app {

// A theme that follows `target` with a 200 ms linear cross-fade: every colour of the theme,
// its surface set and its status colours move from what is on screen to the new target.
// With animations disabled (the window-wide flag that the motion scope sets) it jumps. The
// first target is taken at once, so nothing fades in at start.
class AnimatedTheme : public TarvoThemeObject {
  Q_OBJECT
  QML_ELEMENT
  // The theme to show.
  Q_PROPERTY(zt::app::TarvoThemeObject* target READ target WRITE setTarget NOTIFY targetChanged)
  // True while a cross-fade runs.
  Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged)

 public:
  static constexpr int kDurationMs = 200;

  explicit AnimatedTheme(QObject* parent = nullptr);

  TarvoThemeObject* target() const { return m_target; }
  void setTarget(TarvoThemeObject* target);
  bool animating() const;
  // The running cross-fade; tests step it with setCurrentTime.
  QVariantAnimation& animation() { return m_animation; }

 signals:
  void targetChanged();
  void animatingChanged();

 private:
  struct Frame {
    kit::ThemeRef data;
    TarvoSurfaces surfaces;
    StatusColours status;
  };
  Frame frameOf(const TarvoThemeObject& theme) const;
  void show(const Frame& frame);
  void step(double t);

  QPointer<TarvoThemeObject> m_target;
  Frame m_from;
  Frame m_to;
  bool m_hasTarget = false;
  QVariantAnimation m_animation;
};

}  // namespace zt::app
