#include "core/shell/shell_scope.h"

#include <QJSEngine>

#include "core/router/page_routes.h"
#include "core/router/shell_settings.h"
#include "core/shell/shell_texts.h"
#include "core/shell/window_config.h"
#include "core/theme/tarvo_theme.h"
#include "l10n/localization_scope.h"
#include "theme/zm_glyph.h"

namespace zt::app {
namespace {
std::unique_ptr<ShellScope>& sharedSlot() {
  static std::unique_ptr<ShellScope> scope;
  return scope;
}

}  // namespace

ShellScope::ShellScope(std::shared_ptr<ShellSettings> settings, QObject* parent)
    : QObject(parent),
      m_settings(std::move(settings)),
      m_router(*m_settings),
      m_sidebar(m_settings->sidebarExpanded()),
      m_ambient(*m_settings) {
  connect(&m_router, &RouterNotifier::stateChanged, this, &ShellScope::changed);
  connect(&m_marks, &NavMarksNotifier::stateChanged, this, &ShellScope::changed);
  connect(&m_sidebar, &SidebarExpandedNotifier::stateChanged, this, &ShellScope::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &ShellScope::changed);
}

ShellScope::~ShellScope() = default;

ShellScope& ShellScope::shared() {
  auto& slot = sharedSlot();
  if (!slot) slot = std::make_unique<ShellScope>(std::make_shared<MemoryShellSettings>());
  return *slot;
}

void ShellScope::setShared(std::unique_ptr<ShellScope> scope) { sharedSlot() = std::move(scope); }

ShellScope* ShellScope::create(QQmlEngine*, QJSEngine*) {
  ShellScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

void ShellScope::setDark(bool dark) {
  if (dark == m_dark) return;
  m_dark = dark;
  emit changed();
}

QVariantList ShellScope::sidebarGroups() const {
  QVariantList groups =
      shell_texts::sidebarGroups(m_router.currentItem(), m_marks.marks(), m_dark, l10n());
  groups.removeLast();  // the foot group
  return groups;
}

QVariantList ShellScope::footRows() const {
  const QVariantList groups =
      shell_texts::sidebarGroups(m_router.currentItem(), m_marks.marks(), m_dark, l10n());
  return groups.last().toMap().value(QStringLiteral("items")).toList();
}

QString ShellScope::pageTitle() const {
  if (!m_router.inShell()) return l10n().onboarding_welcomeTitle();
  return nav_item::localizedLabel(m_router.currentItem(), l10n());
}

QUrl ShellScope::page() const { return page_routes::componentUrl(m_router.currentItem()); }

QUrl ShellScope::onboardingPage() { return page_routes::onboardingUrl(); }

QUrl ShellScope::aboutDialog() { return page_routes::aboutDialogUrl(); }

QColor ShellScope::sectionMarker() const {
  return nav_item::marker(m_router.currentItem(), m_dark);
}

QString ShellScope::collapseTooltip() const {
  return m_sidebar.expanded() ? l10n().sidebar_collapse() : l10n().sidebar_expand();
}

QString ShellScope::titleBarSemantics() const { return l10n().titleBar_semantics(); }

QString ShellScope::appName() const { return WindowConfig::kTitle; }

QString ShellScope::unsavedTitle() const { return l10n().shell_unsavedSettingsTitle(); }

QString ShellScope::unsavedText() const {
  const std::optional<QString> place = m_settings->unsavablePlace();
  if (!place || m_unsavedClosed) return {};
  return l10n().shell_unsavedSettingsText(*place);
}

QString ShellScope::unsavedCloseLabel() const { return l10n().shell_unsavedSettingsDismiss(); }

void ShellScope::closeUnsavedNotice() {
  m_unsavedClosed = true;
  emit changed();
}

}  // namespace zt::app

namespace zt::app {

int ShellScope::conditionIcon(int severity) {
  switch (static_cast<FindingSeverity>(severity)) {
    case FindingSeverity::critical:
      return kit::ZmGlyph::AlertOctagon;
    case FindingSeverity::important:
      return kit::ZmGlyph::AlertTriangle;
    case FindingSeverity::advisory:
      return kit::ZmGlyph::Info;
  }
  return 0;
}

QColor ShellScope::conditionColour(QObject* theme, int severity) {
  const auto* tarvo = qobject_cast<const TarvoThemeObject*>(theme);
  if (!tarvo) return {};
  switch (static_cast<FindingSeverity>(severity)) {
    case FindingSeverity::critical:
      return tarvo->statusCritical();
    case FindingSeverity::important:
      return tarvo->statusWarningColor();
    case FindingSeverity::advisory:
      return tarvo->statusInfoColor();
  }
  return {};
}

}  // namespace zt::app
