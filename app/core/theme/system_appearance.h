#pragma once

#include <QDBusVariant>
#include <QObject>
#include <optional>

namespace zt::app {

// What the desktop says about appearance: dark mode and the wish for fewer animations.
class SystemAppearance : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  virtual bool prefersDark() const = 0;
  virtual bool animationsDisabled() const = 0;
 signals:
  void changed();
};

// The freedesktop settings portal: org.freedesktop.appearance color-scheme (1 = dark) and
// org.gnome.desktop.interface enable-animations. Without a portal both read false.
class PortalAppearance : public SystemAppearance {
  Q_OBJECT
 public:
  explicit PortalAppearance(QObject* parent = nullptr);
  bool prefersDark() const override { return m_dark; }
  bool animationsDisabled() const override { return m_noAnimations; }

 private slots:
  void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  bool m_dark = false;
  bool m_noAnimations = false;
};

// Fixed answers for tests.
class FakeAppearance : public SystemAppearance {
 public:
  bool dark = false;
  bool noAnimations = false;
  bool prefersDark() const override { return dark; }
  bool animationsDisabled() const override { return noAnimations; }
  void announce() { emit changed(); }
};

}  // namespace zt::app
