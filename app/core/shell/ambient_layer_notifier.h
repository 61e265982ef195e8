#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace zt::app {

class ShellSettings;

// Whether the page area draws its ambient layer: starts from the preference (on when it
// cannot be read); `set` changes the state at once, then stores the preference.
class AmbientLayerNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the shell scope")
  // The ambient layer on or off.
  Q_PROPERTY(bool enabled READ enabled NOTIFY stateChanged)

 public:
  explicit AmbientLayerNotifier(ShellSettings& settings, QObject* parent = nullptr);
  bool enabled() const { return m_enabled; }
  Q_INVOKABLE void set(bool on);
  // Takes up the stored preference again after it was written elsewhere.
  void reload();

 signals:
  void stateChanged();

 private:
  ShellSettings& m_settings;
  bool m_enabled;
};

}  // namespace zt::app
