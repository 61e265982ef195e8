#include "core/router/page_routes.h"

#include <utility>

namespace zt::app::page_routes {
namespace {

// Where the App module's QML files are, and its pages by navigation item. Add a row when a
// page is built.
constexpr const char* kModuleRoot = "qrc:/App/";
constexpr std::pair<NavItem, const char*> kPages[] = {
    {NavItem::dashboard, "features/dashboard/views/DashboardPage.qml"},
    {NavItem::cleaner, "features/cleaner/views/CleanerPage.qml"},
    {NavItem::monitor, "features/monitor/views/MonitorPage.qml"},
    {NavItem::settings, "features/settings/views/SettingsPage.qml"},
    {NavItem::security, "features/security/views/SecurityPage.qml"},
    {NavItem::apps, "features/apps/views/AppsPage.qml"},
    {NavItem::tools, "features/tools/views/ToolsPage.qml"},
    {NavItem::network, "features/network/views/NetworkPage.qml"},
    {NavItem::files, "features/files/views/FilesPage.qml"},
};

QUrl inModule(const char* path) {
  return QUrl(QString::fromLatin1(kModuleRoot) + QString::fromLatin1(path));
}

}  // namespace

QString componentPath(NavItem item) {
  for (const auto& [page, path] : kPages) {
    if (page == item) return QString::fromLatin1(path);
  }
  return QString::fromLatin1(kPageFramePath);
}

QUrl componentUrl(NavItem item) {
  return QUrl(QString::fromLatin1(kModuleRoot) + componentPath(item));
}

QUrl onboardingUrl() { return inModule("features/onboarding/views/OnboardingPage.qml"); }

QUrl aboutDialogUrl() { return inModule("features/settings/views/AboutTarvoDialog.qml"); }

QUrl updateSettingsCardUrl() {
  return inModule("features/app_update/views/UpdateSettingsCard.qml");
}

QUrl pushedPageUrl(PushedPage page) {
  switch (page) {
    case PushedPage::legalDocument:
      return inModule("features/legal/views/LegalDocumentPage.qml");
    case PushedPage::openSourceLicenses:
      return inModule("features/settings/views/LicensesPage.qml");
    case PushedPage::productFamily:
      return inModule("features/settings/views/FamilyPage.qml");
  }
  return QUrl();
}

}  // namespace zt::app::page_routes
