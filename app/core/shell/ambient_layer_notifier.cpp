#include "core/shell/ambient_layer_notifier.h"

#include "core/router/shell_settings.h"

namespace zt::app {

AmbientLayerNotifier::AmbientLayerNotifier(ShellSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_enabled(settings.ambientLayer().value_or(true)) {}

void AmbientLayerNotifier::reload() {
  const bool stored = m_settings.ambientLayer().value_or(true);
  if (stored == m_enabled) return;
  m_enabled = stored;
  emit stateChanged();
}

void AmbientLayerNotifier::set(bool on) {
  if (on != m_enabled) {
    m_enabled = on;
    emit stateChanged();
  }
  m_settings.setAmbientLayer(on);
}

}  // namespace zt::app
