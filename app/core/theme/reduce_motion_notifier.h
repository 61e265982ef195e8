#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

#include "core/theme/key_value_store.h"
#include "core/theme/system_appearance.h"
#include "theme/zm_motion.h"

namespace zt::app {

// The reduce-motion choice: "system", "on" or "off". "on"/"off" are stored under
// `reduce_motion`; "system" removes the key.
class ReduceMotionNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the provider scope")
  Q_PROPERTY(QString state READ state NOTIFY stateChanged)
  // Whether animations stop now.
  Q_PROPERTY(bool reducedNow READ reducedNow NOTIFY stateChanged)
  // Duration of a tab switch: 0 when reduced, else 180 ms.
  Q_PROPERTY(int tabSwitch READ tabSwitch NOTIFY stateChanged)

 public:
  static inline const QString kKey = QStringLiteral("reduce_motion");

  ReduceMotionNotifier(KeyValueStore& store, SystemAppearance& appearance,
                       QObject* parent = nullptr);
  static QString parse(const std::optional<QString>& stored);
  // The process-wide value, for code that runs outside a view.
  static QString currentValue();

  QString state() const { return m_state; }
  bool reducedNow() const;
  int tabSwitch() const { return reducedNow() ? 0 : kit::ZmMotion::kTabSwitchMs; }
  Q_INVOKABLE void set(const QString& value);
  // Takes up the stored choice again after it was written elsewhere (an import, a reset).
  void reload();

 signals:
  void stateChanged();

 private:
  KeyValueStore& m_store;
  QPointer<SystemAppearance> m_appearance;
  QString m_state;
};

}  // namespace zt::app
