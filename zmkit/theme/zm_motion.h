#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

class QQmlEngine;
class QJSEngine;

namespace zt::kit {

// The window-wide "disable animations" flag. The application's motion scope sets it from
// the reduce-motion setting; every animated component reads it.
class ZmMotion : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // True when animations take no time and show their end state.
  Q_PROPERTY(bool animationsDisabled READ animationsDisabled WRITE setAnimationsDisabled NOTIFY
                 animationsDisabledChanged)

 public:
  static ZmMotion* instance();
  static ZmMotion* create(QQmlEngine*, QJSEngine*);
  bool animationsDisabled() const { return m_disabled; }
  void setAnimationsDisabled(bool disabled);
  // `ms` unless animations are disabled, then 0.
  Q_INVOKABLE int duration(int ms) const { return m_disabled ? 0 : ms; }
  // How long a tab bar takes to move to another tab; a bar reads it once, when it is made.
  Q_INVOKABLE int tabSwitch() const { return duration(kTabSwitchMs); }

  static constexpr int kTabSwitchMs = 180;

 signals:
  void animationsDisabledChanged();

 private:
  explicit ZmMotion(QObject* parent = nullptr) : QObject(parent) {}
  bool m_disabled = false;
};

}  // namespace zt::kit
