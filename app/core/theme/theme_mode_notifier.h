#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

#include "core/theme/key_value_store.h"
#include "core/theme/system_appearance.h"

namespace zt::app {

// The theme mode: "light", "dark" or "system", stored under `theme_mode`. Absent or any
// other text reads as dark.
class ThemeModeNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the provider scope")
  Q_PROPERTY(QString state READ state NOTIFY stateChanged)
  // Whether the window draws dark now (the system's answer for "system").
  Q_PROPERTY(bool effectiveDark READ effectiveDark NOTIFY stateChanged)

 public:
  static inline const QString kKey = QStringLiteral("theme_mode");

  ThemeModeNotifier(KeyValueStore& store, SystemAppearance& appearance, QObject* parent = nullptr);
  static QString parse(const std::optional<QString>& stored);

  QString state() const { return m_mode; }
  bool effectiveDark() const;
  // Switches at once, then stores the mode's name.
  Q_INVOKABLE void setThemeMode(const QString& mode);
  // Takes up the stored mode again after it was written elsewhere (an import, a reset).
  void reload();

 signals:
  void stateChanged();

 private:
  KeyValueStore& m_store;
  QPointer<SystemAppearance> m_appearance;
  QString m_mode;
};

}  // namespace zt::app
