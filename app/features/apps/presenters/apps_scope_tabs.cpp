// The startup items, system add-ons and browser extensions tabs of the applications page.
#include <QPointer>
#include <QUrl>

#include "core/shell/services/tarvo_platform.h"
#include "features/apps/models/startup_texts.h"
#include "features/apps/presenters/apps_scope.h"
#include "l10n/app_localizations.h"
#include "shared/utils/shown_name.h"
#include "theme/zm_glyph.h"

namespace zt::app::apps {

AppsListTabView AppsScope::startup() const {
  return startupTabView(services_.startup->state(), selectedStartupId_, startupIcons_, context());
}

AppsListTabView AppsScope::addons() const {
  return addonsTabView(services_.addons->state(), selectedAddonLabel_, context());
}

AppsListTabView AppsScope::extensions() const {
  return extensionsTabView(services_.extensions->state(), selectedExtensionPath_, context());
}

QList<AppsChoice> AppsScope::addonMenu() const {
  const AppLocalizations& l = context().l;
  return {{kit::ZmGlyph::Folder, l.apps_addon_reveal(platformName()), false},
          {kit::ZmGlyph::Copy, l.apps_addon_copyLabel(), false},
          {kit::ZmGlyph::Copy, l.apps_copyName(), false}};
}

QList<AppsChoice> AppsScope::extensionMenu() const {
  const AppLocalizations& l = context().l;
  return {{kit::ZmGlyph::Folder, l.files_revealInFileManager(platformName()), false},
          {kit::ZmGlyph::Copy, l.apps_extCopyName(), false},
          {kit::ZmGlyph::Copy, l.files_copyPath(), false}};
}

QList<AppsChoice> AppsScope::startupMenu(int index) const {
  const QList<StartupItemData>& items = services_.startup->state().items;
  if (index < 0 || index >= items.size()) return {};
  const AppLocalizations& l = context().l;
  const StartupItemData& item = items.at(index);
  QList<AppsChoice> menu;
  if (!item.readOnly()) {
    menu.append({0, item.enabled() ? l.apps_startupDisable() : l.apps_startupEnable(), false});
  }
  menu.append({1, l.files_revealInFileManager(platformName()), false});
  menu.append({2, l.files_copyPath(), false});
  menu.append({3, l.apps_copyName(), false});
  return menu;
}

void AppsScope::loadStartup() { services_.startup->loadItems(); }

void AppsScope::toggleStartup(int index) {
  const QList<StartupItemData>& items = services_.startup->state().items;
  if (index < 0 || index >= items.size()) return;
  const StartupItemData item = items.at(index);
  QPointer<AppsScope> self(this);
  std::shared_ptr<AppsFeedback> feedback = services_.feedback;
  services_.startup->toggleItem(item).then(this, [self, feedback, item](bool switched) {
    if (!self) return;
    const QString name = plainNameInSentence(item.name());
    if (!switched) {
      feedback->notify(AppsToast::error, [name](const AppLocalizations& l) {
        return l.apps_startupToggleFailed(name);
      });
      return;
    }
    const bool wasEnabled = item.enabled();
    feedback->notify(AppsToast::success, [name, wasEnabled](const AppLocalizations& l) {
      return wasEnabled ? l.apps_startupDisabled(name) : l.apps_startupEnabled(name);
    });
  });
}

void AppsScope::selectStartup(int index) {
  const QList<StartupItemData>& items = services_.startup->state().items;
  if (index < 0 || index >= items.size()) return;
  const QString id = items.at(index).id();
  selectedStartupId_ = selectedStartupId_ == id ? std::nullopt : std::optional(id);
  emit changed();
}

void AppsScope::startupAction(int index, int action) {
  const QList<StartupItemData>& items = services_.startup->state().items;
  if (index < 0 || index >= items.size()) return;
  const StartupItemData& item = items.at(index);
  if (action == 0) toggleStartup(index);
  if (action == 1) services_.desktop->reveal(item.path());
  if (action == 2) services_.desktop->copy(item.path());
  if (action == 3) services_.desktop->copy(item.name());
}

void AppsScope::requestStartupIcon(const StartupItemData& item) {
  const QString bundle = appBundleOf(item.path());
  if (bundle.isEmpty() || startupIconsAsked_.contains(item.path())) return;
  startupIconsAsked_.insert(item.path());
  QPointer<AppsScope> self(this);
  const QString path = item.path();
  services_.icons->getIconPath(bundle).then(this, [self, path](const std::optional<QString>& file) {
    if (!self || !file) return;
    self->startupIcons_.insert(path, QUrl::fromLocalFile(*file).toString());
    emit self->changed();
  });
}

void AppsScope::scanAddons() { services_.addons->scan(); }

void AppsScope::setAddonFilter(int type) {
  services_.addons->setFilter(type < 0 ? std::nullopt
                                       : std::optional<AddonType>(static_cast<AddonType>(type)));
}

void AppsScope::toggleHideVendor() { services_.addons->toggleHideApple(); }

void AppsScope::setAddonSearch(const QString& text) { services_.addons->setSearch(text); }

void AppsScope::selectAddon(int index) {
  const QList<SystemAddon>& addons = services_.addons->state().addons;
  if (index < 0 || index >= addons.size()) return;
  const QString label = addons.at(index).label;
  selectedAddonLabel_ = selectedAddonLabel_ == label ? std::nullopt : std::optional(label);
  emit changed();
}

void AppsScope::addonAction(int index, int action) {
  const QList<SystemAddon>& addons = services_.addons->state().addons;
  if (index < 0 || index >= addons.size()) return;
  const SystemAddon& addon = addons.at(index);
  if (action == 0 && !addon.propertyListPath.isEmpty()) {
    services_.desktop->reveal(addon.propertyListPath);
  }
  if (action == 1) services_.desktop->copy(addon.label);
  if (action == 2) services_.desktop->copy(addon.displayName);
}

void AppsScope::scanExtensions() { services_.extensions->scan(); }

void AppsScope::setExtensionFilter(int browser) {
  services_.extensions->setFilter(
      browser < 0 ? std::nullopt : std::optional<BrowserKind>(static_cast<BrowserKind>(browser)));
}

void AppsScope::setExtensionSearch(const QString& text) { services_.extensions->setSearch(text); }

void AppsScope::selectExtension(int index) {
  const QList<BrowserExtension>& extensions = services_.extensions->state().extensions;
  if (index < 0 || index >= extensions.size()) return;
  const QString path = extensions.at(index).path;
  selectedExtensionPath_ = selectedExtensionPath_ == path ? std::nullopt : std::optional(path);
  emit changed();
}

void AppsScope::extensionAction(int index, int action) {
  const QList<BrowserExtension>& extensions = services_.extensions->state().extensions;
  if (index < 0 || index >= extensions.size()) return;
  const BrowserExtension& extension = extensions.at(index);
  if (action == 0) services_.desktop->reveal(extension.path);
  if (action == 1) services_.desktop->copy(extension.name);
  if (action == 2) services_.desktop->copy(extension.path);
}

void AppsScope::openFullDiskAccess() { services_.desktop->openFullDiskAccess(); }

}  // namespace zt::app::apps
