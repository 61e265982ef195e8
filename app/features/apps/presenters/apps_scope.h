#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QHash>
#include <QObject>
#include <QSet>
#include <memory>
#include <optional>

#include "features/apps/presenters/apps_services.h"
#include "features/apps/presenters/apps_views.h"
#include "features/apps/state/app_list_model.h"
#include "features/apps/state/package_contents.h"

class QJSEngine;
class QQmlEngine;

namespace zt::app::apps {

// The applications page for QML: the header, the four tabs and the uninstall sheet, worded
// in the language in force, and the actions the views call. The selections and the source
// filter belong to the views: `tabShown` starts them afresh.
class AppsScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Apps)
  QML_SINGLETON
  Q_PROPERTY(zt::app::apps::AppsHeaderView header READ header NOTIFY changed)
  Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY changed)
  Q_PROPERTY(zt::app::apps::InstalledListView installed READ installed NOTIFY changed)
  // The rows of the installed list.
  Q_PROPERTY(zt::app::apps::AppListModel* appRows READ appRows CONSTANT)
  Q_PROPERTY(zt::app::apps::UninstallSheetView sheet READ sheet NOTIFY changed)
  Q_PROPERTY(zt::app::apps::AppsListTabView startup READ startup NOTIFY changed)
  Q_PROPERTY(zt::app::apps::AppsListTabView addons READ addons NOTIFY changed)
  Q_PROPERTY(zt::app::apps::AppsListTabView extensions READ extensions NOTIFY changed)
  // The menu entries of a startup item (by its index), an add-on and an extension.
  Q_PROPERTY(QList<zt::app::apps::AppsChoice> addonMenu READ addonMenu NOTIFY changed)
  Q_PROPERTY(QList<zt::app::apps::AppsChoice> extensionMenu READ extensionMenu NOTIFY changed)
  // The bundle contents dialog opened last.
  Q_PROPERTY(zt::app::apps::PackageDialogView contents READ contents NOTIFY contentsChanged)

 public:
  explicit AppsScope(AppsServices services, QObject* parent = nullptr);

  static AppsScope& shared();
  static void setShared(std::unique_ptr<AppsScope> scope);
  static AppsScope* create(QQmlEngine* engine, QJSEngine* script);

  AppsHeaderView header() const;
  int selectedTab() const { return selectedTab_; }
  void setSelectedTab(int tab);
  InstalledListView installed() const;
  AppListModel* appRows() { return &rows_; }
  UninstallSheetView sheet() const;
  AppsListTabView startup() const;
  AppsListTabView addons() const;
  AppsListTabView extensions() const;
  QList<AppsChoice> addonMenu() const;
  QList<AppsChoice> extensionMenu() const;
  PackageDialogView contents() const;

  Q_INVOKABLE QColor accent(bool dark) const { return appsAccent(dark); }
  // The sheet stands beside the list from this width on.
  Q_INVOKABLE bool sideBySide(qreal width) const { return width >= 1100; }
  // The bottom bar keeps one row from this width on.
  Q_INVOKABLE bool wideBar(qreal width) const { return width >= 640; }
  // A tab was built (after its first frame): its view state starts afresh and an empty
  // list that is not loading is loaded.
  Q_INVOKABLE void tabShown(int tab);

  // Installed list.
  Q_INVOKABLE void loadApps();
  Q_INVOKABLE void setSearch(const QString& text);
  Q_INVOKABLE void setSort(int mode);
  Q_INVOKABLE void setSourceFilter(int code);
  Q_INVOKABLE void toggleAppSelection(const QString& bundleId);
  // A row's action by the index of its menu entry (0 open, 1 reveal, 2 copy the bundle
  // identifier, 3 contents, 4 uninstall).
  Q_INVOKABLE void appAction(const QString& path, int action);
  Q_INVOKABLE QList<zt::app::apps::AppsChoice> startupMenu(int index) const;

  // Uninstall sheet.
  Q_INVOKABLE void togglePath(const QString& path);
  Q_INVOKABLE void toggleCategory(const QString& category);
  Q_INVOKABLE void setToTrash(bool value);
  Q_INVOKABLE void confirmUninstall();
  Q_INVOKABLE void closeSheet();
  Q_INVOKABLE void checkAgain();

  // Startup items: switch, select, menu entry (0 switch, 1 reveal, 2 copy path, 3 copy name).
  Q_INVOKABLE void loadStartup();
  Q_INVOKABLE void toggleStartup(int index);
  Q_INVOKABLE void selectStartup(int index);
  Q_INVOKABLE void startupAction(int index, int action);

  // Add-ons: menu entry 0 reveal, 1 copy label, 2 copy name.
  Q_INVOKABLE void scanAddons();
  Q_INVOKABLE void setAddonFilter(int type);
  Q_INVOKABLE void toggleHideVendor();
  Q_INVOKABLE void setAddonSearch(const QString& text);
  Q_INVOKABLE void selectAddon(int index);
  Q_INVOKABLE void addonAction(int index, int action);

  // Extensions: menu entry 0 reveal, 1 copy name, 2 copy path.
  Q_INVOKABLE void scanExtensions();
  Q_INVOKABLE void setExtensionFilter(int browser);
  Q_INVOKABLE void setExtensionSearch(const QString& text);
  Q_INVOKABLE void selectExtension(int index);
  Q_INVOKABLE void extensionAction(int index, int action);
  Q_INVOKABLE void openFullDiskAccess();

  // Bundle contents dialog.
  Q_INVOKABLE void contentsEnter(const QString& path, const QString& name);
  Q_INVOKABLE void contentsCrumb(int index);
  Q_INVOKABLE void contentsUp();
  Q_INVOKABLE void contentsOpenFolder();
  Q_INVOKABLE void contentsReveal(const QString& path);
  Q_INVOKABLE void contentsClosed();

 signals:
  void changed();
  // The bundle contents dialog is asked for.
  void contentsRequested(const QString& path);
  void contentsChanged();

 private:
  AppsViewContext context() const;
  void refreshRows();
  void watchRunning();
  void requestStartupIcon(const StartupItemData& item);
  std::optional<InstalledAppData> appAt(const QString& path) const;
  void launch(const InstalledAppData& app);

  AppsServices services_;
  AppListModel rows_;
  PackageContents contents_;
  int selectedTab_ = kInstalledTab;
  std::optional<quint8> sourceFilter_;
  std::optional<QString> selectedBundleId_;
  std::optional<QString> selectedStartupId_;
  std::optional<QString> selectedAddonLabel_;
  std::optional<QString> selectedExtensionPath_;
  bool scanning_ = false;
  std::optional<bool> running_;
  QString runningPath_;
  quint64 runningAsk_ = 0;
  QHash<QString, QString> startupIcons_;
  QSet<QString> startupIconsAsked_;
};

}  // namespace zt::app::apps
