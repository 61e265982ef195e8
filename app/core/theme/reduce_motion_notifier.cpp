#include "core/theme/reduce_motion_notifier.h"

namespace zt::app {

namespace {
QString& current() {
  static QString value = QStringLiteral("system");
  return value;
}
}  // namespace

ReduceMotionNotifier::ReduceMotionNotifier(KeyValueStore& store, SystemAppearance& appearance,
                                           QObject* parent)
    : QObject(parent),
      m_store(store),
      m_appearance(&appearance),
      m_state(parse(store.string(kKey))) {
  current() = m_state;
  connect(&appearance, &SystemAppearance::changed, this, [this] {
    if (m_state == QLatin1String("system")) emit stateChanged();
  });
}

QString ReduceMotionNotifier::parse(const std::optional<QString>& stored) {
  if (stored == QLatin1String("on") || stored == QLatin1String("off")) return *stored;
  return QStringLiteral("system");
}

QString ReduceMotionNotifier::currentValue() { return current(); }

bool ReduceMotionNotifier::reducedNow() const {
  if (m_state == QLatin1String("on")) return true;
  if (m_state == QLatin1String("off")) return false;
  return m_appearance && m_appearance->animationsDisabled();
}

void ReduceMotionNotifier::reload() {
  const QString stored = parse(m_store.string(kKey));
  current() = stored;
  if (stored == m_state) return;
  m_state = stored;
  emit stateChanged();
}

void ReduceMotionNotifier::set(const QString& value) {
  const QString parsed = parse(value);
  current() = parsed;
  if (parsed != m_state) {
    m_state = parsed;
    emit stateChanged();
  }
  if (parsed == QLatin1String("system")) {
    m_store.remove(kKey);
  } else {
    m_store.setString(kKey, parsed);
  }
}

}  // namespace zt::app
