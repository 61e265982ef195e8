#include "core/router/router_notifier.h"

#include "core/router/shell_settings.h"

namespace zt::app {

RouterNotifier::RouterNotifier(const ShellSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings) {
  go(QStringLiteral("/"));
}

QString RouterNotifier::pageKey() const {
  return inShell() ? nav_item::name(currentItem()) : QStringLiteral("onboarding");
}

std::optional<QString> RouterNotifier::redirect(const QString& path, bool onboardingDone) {
  if (!onboardingDone && path != kOnboarding) return kOnboarding;
  if (onboardingDone && path == kOnboarding) return QStringLiteral("/");
  return std::nullopt;
}

bool RouterNotifier::isKnownRoute(const QString& path) {
  if (path == kOnboarding) return true;
  return nav_item::route(nav_item::fromRoute(path)) == path;
}

void RouterNotifier::go(const QString& location) {
  QString path = isKnownRoute(location) ? location : QStringLiteral("/");
  if (auto target = redirect(path, m_settings.hasCompletedOnboarding())) path = *target;
  if (path == m_location) return;
  m_location = path;
  emit stateChanged();
}

}  // namespace zt::app
