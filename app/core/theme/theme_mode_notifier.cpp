#include "core/theme/theme_mode_notifier.h"

namespace zt::app {

ThemeModeNotifier::ThemeModeNotifier(KeyValueStore& store, SystemAppearance& appearance,
                                     QObject* parent)
    : QObject(parent),
      m_store(store),
      m_appearance(&appearance),
      m_mode(parse(store.string(kKey))) {
  connect(&appearance, &SystemAppearance::changed, this, [this] {
    if (m_mode == QLatin1String("system")) emit stateChanged();
  });
}

QString ThemeModeNotifier::parse(const std::optional<QString>& stored) {
  if (stored == QLatin1String("light") || stored == QLatin1String("system")) return *stored;
  return QStringLiteral("dark");
}

bool ThemeModeNotifier::effectiveDark() const {
  if (m_mode == QLatin1String("system")) return m_appearance && m_appearance->prefersDark();
  return m_mode == QLatin1String("dark");
}

void ThemeModeNotifier::reload() {
  const QString stored = parse(m_store.string(kKey));
  if (stored == m_mode) return;
  m_mode = stored;
  emit stateChanged();
}

void ThemeModeNotifier::setThemeMode(const QString& mode) {
  const QString parsed = parse(mode);
  if (parsed != m_mode) {
    m_mode = parsed;
    emit stateChanged();
  }
  m_store.setString(kKey, parsed);
}

}  // namespace zt::app
