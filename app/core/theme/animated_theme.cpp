#include "core/theme/animated_theme.h"

#include "theme/zm_motion.h"

namespace zt::app {

AnimatedTheme::AnimatedTheme(QObject* parent)
    : TarvoThemeObject(tarvo_theme::themeDataOf(true, QString()), true, parent) {
  m_animation.setDuration(kDurationMs);
  m_animation.setStartValue(0.0);
  m_animation.setEndValue(1.0);
  m_animation.setEasingCurve(QEasingCurve::Linear);
  connect(&m_animation, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { step(value.toDouble()); });
  connect(&m_animation, &QAbstractAnimation::stateChanged, this, &AnimatedTheme::animatingChanged);
  // Switching animations off midway lands on the target at once.
  connect(kit::ZmMotion::instance(), &kit::ZmMotion::animationsDisabledChanged, this, [this] {
    if (!kit::ZmMotion::instance()->animationsDisabled() || !animating()) return;
    m_animation.stop();
    show(m_to);
  });
}

bool AnimatedTheme::animating() const { return m_animation.state() == QAbstractAnimation::Running; }

AnimatedTheme::Frame AnimatedTheme::frameOf(const TarvoThemeObject& theme) const {
  return {theme.ref(), theme.surfaces(), theme.status()};
}

void AnimatedTheme::setTarget(TarvoThemeObject* target) {
  if (target == m_target || target == this) return;
  m_target = target;
  emit targetChanged();
  if (!target) return;
  m_animation.stop();
  m_to = frameOf(*target);
  const bool first = !m_hasTarget;
  m_hasTarget = true;
  if (first || kit::ZmMotion::instance()->animationsDisabled()) {
    show(m_to);
    return;
  }
  m_from = frameOf(*this);  // from whatever is on screen, mid-fade included
  m_animation.start();
}

void AnimatedTheme::step(double t) {
  if (t >= 1.0) {
    show(m_to);  // end exactly on the target's own data
    return;
  }
  auto data =
      std::make_shared<const kit::ThemeData>(kit::kit_theme::lerp(*m_from.data, *m_to.data, t));
  show({data, m_from.surfaces.lerp(m_to.surfaces, t), m_from.status.lerp(m_to.status, t)});
}

void AnimatedTheme::show(const Frame& frame) {
  setAppearance(frame.data, frame.surfaces, frame.status);
}

}  // namespace zt::app
