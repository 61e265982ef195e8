#pragma once

#include <QString>
#include <QUrl>

#include "core/router/nav_item.h"

namespace zt::app {

// The pages that open over the whole window, above onboarding or the shell.
enum class PushedPage { legalDocument, openSourceLicenses, productFamily };

}  // namespace zt::app

namespace zt::app::page_routes {

// The route table: the page component each navigation item opens, as a QML file of the
// App module. The shell loads the file when the item is opened, so a page costs nothing
// until it is first shown. An item whose page is not built yet opens the empty page frame.
QString componentPath(NavItem item);  // relative to the module, "features/…/XPage.qml"
QUrl componentUrl(NavItem item);

// The frame of the pages that are not built yet: the page's title alone.
inline constexpr const char* kPageFramePath = "shared/widgets/shell/PageFrame.qml";

// The pages outside the sidebar: onboarding, which fills the window on its own; the About
// dialog, which shows over any page; and the pages pushed over the window.
QUrl onboardingUrl();
QUrl aboutDialogUrl();
QUrl pushedPageUrl(PushedPage page);
// The update card the About settings show.
QUrl updateSettingsCardUrl();

}  // namespace zt::app::page_routes
