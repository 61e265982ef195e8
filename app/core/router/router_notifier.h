#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <optional>

#include "core/router/nav_item.h"

namespace zt::app {

class ShellSettings;

// Maps locations to pages: every page but onboarding lives inside the window shell, and a
// user who has not finished onboarding is sent there. Starts at "/".
class RouterNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the shell scope")
  // The current location's path.
  Q_PROPERTY(QString location READ location NOTIFY stateChanged)
  // Whether the current page is shown inside the window shell.
  Q_PROPERTY(bool inShell READ inShell NOTIFY stateChanged)
  // The navigation item of the current location (index into the item order).
  Q_PROPERTY(int currentItem READ currentItemIndex NOTIFY stateChanged)
  // The current page's key: "onboarding" or the navigation item's name.
  Q_PROPERTY(QString pageKey READ pageKey NOTIFY stateChanged)

 public:
  static inline const QString kOnboarding = QStringLiteral("/onboarding");

  explicit RouterNotifier(const ShellSettings& settings, QObject* parent = nullptr);

  QString location() const { return m_location; }
  bool inShell() const { return m_location != kOnboarding; }
  NavItem currentItem() const { return nav_item::fromRoute(m_location); }
  int currentItemIndex() const { return static_cast<int>(currentItem()); }
  QString pageKey() const;

  // Navigates by location, replacing the current page.
  Q_INVOKABLE void go(const QString& location);

  // Where a navigation to `path` ends, given whether onboarding is done; none keeps it.
  static std::optional<QString> redirect(const QString& path, bool onboardingDone);
  // Whether a path names a page; unknown paths open the dashboard.
  static bool isKnownRoute(const QString& path);

 signals:
  void stateChanged();

 private:
  const ShellSettings& m_settings;
  QString m_location;
};

}  // namespace zt::app
