// The access notice of the extensions tab words itself for the platform it runs on.

#include <gtest/gtest.h>

#include <QObject>

#include "core/shell/services/tarvo_platform.h"
#include "features/apps/presenters/apps_views.h"
#include "features/apps/state/browser_extensions_notifier.h"
#include "l10n/app_localizations.h"

namespace zt::app::apps {
namespace {

TEST(ExtensionsNotice, OnlyMacOSOffersTheAccessSetting) {
  const std::unique_ptr<AppLocalizations> en = lookupAppLocalizations("en");
  BrowserExtensionsState state;
  state.refused = {BrowserKind::chromium, BrowserKind::firefox};
  const struct {
    TarvoPlatform platform;
    bool action;
    QString body;
  } cases[] = {
      {TarvoPlatform::macOS, true, en->apps_extRefusedMacHint()},
      {TarvoPlatform::linux, false, en->apps_extRefusedLinuxHint()},
  };
  for (const auto& c : cases) {
    const AppsListTabView view =
        extensionsTabView(state, std::nullopt, {*en, platformName(c.platform), QString()});
    const std::string name = platformName(c.platform).toStdString();
    EXPECT_TRUE(view.showNotice) << name;
    EXPECT_EQ(view.mode, QStringLiteral("notice")) << name;
    EXPECT_EQ(view.noticeTitle,
              QStringLiteral("Tarvo could not read the extensions of Chromium, Firefox"))
        << name;
    EXPECT_EQ(view.noticeBody, c.body) << name;
    EXPECT_EQ(view.hasNoticeAction, c.action) << name;
  }
}

}  // namespace
}  // namespace zt::app::apps
