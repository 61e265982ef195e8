#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QTimer>
#include <memory>

#include "features/cleaner/presenters/clean_confirmation_view.h"
#include "features/cleaner/presenters/clean_summary_card_view.h"
#include "features/cleaner/presenters/cleaner_header_view.h"
#include "features/cleaner/presenters/cleaner_services.h"
#include "features/cleaner/presenters/junk_cleaning_view.h"
#include "features/cleaner/presenters/junk_idle_view.h"
#include "features/cleaner/presenters/junk_scanning_view.h"
#include "features/cleaner/presenters/junk_summary_view.h"
#include "features/cleaner/state/browsers_tab_model.h"
#include "features/cleaner/state/clean_notifier.h"
#include "features/cleaner/state/download_filter_notifier.h"
#include "features/cleaner/state/downloads_old_days_notifier.h"
#include "features/cleaner/state/junk_notifiers.h"
#include "features/cleaner/state/junk_tab_model.h"
#include "features/cleaner/state/maintenance_tab_model.h"
#include "features/cleaner/state/scan_notifier.h"
#include "features/cleaner/state/scan_results_notifier.h"
#include "features/cleaner/state/selected_category_notifier.h"

class QJSEngine;
class QQmlEngine;

namespace zt::app::cleaner {

// The cleaner page for QML: its notifiers, which live for the whole run so a scan or a
// clean survives leaving the page, and each view's record of texts and figures, worded in
// the language in force. The views only lay these out and call the actions below.
class CleanerScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Cleaner)
  QML_SINGLETON
  // The page header: title, tabs, stop button and preset selector.
  Q_PROPERTY(zt::app::cleaner::CleanerHeaderView header READ header NOTIFY scanChanged)
  // The junk tab: which view it shows, the clean banner, the action bar and the models of
  // the results (category list, file detail panel, downloads filter bar).
  Q_PROPERTY(zt::app::cleaner::JunkTabModel* junkTab READ junkTab CONSTANT)
  // The tab shown: 0 junk, 1 browsers, 2 projects, 3 maintenance.
  Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY scanChanged)
  // The browsers tab: the cards of the browsers' data, the selection and the clean.
  Q_PROPERTY(zt::app::cleaner::BrowsersTabModel* browsers READ browsers CONSTANT)
  // The projects tab: folders, threshold, the idle projects and their clean.
  Q_PROPERTY(zt::app::cleaner::ProjectsTabModel* projects READ projects CONSTANT)
  // The maintenance tab: the action cards and the confirmation.
  Q_PROPERTY(zt::app::cleaner::MaintenanceTabModel* maintenance READ maintenance CONSTANT)
  // The idle view, the scanning view (refreshed every second while shown).
  Q_PROPERTY(zt::app::cleaner::JunkIdleView idle READ idle NOTIFY idleChanged)
  Q_PROPERTY(zt::app::cleaner::JunkScanningView scanning READ scanning NOTIFY scanningChanged)
  // The cleaning view, the summary view and the compact summary card.
  Q_PROPERTY(zt::app::cleaner::JunkCleaningView cleaning READ cleaning NOTIFY cleanChanged)
  Q_PROPERTY(zt::app::cleaner::JunkSummaryView summary READ summary NOTIFY cleanChanged)
  Q_PROPERTY(
      zt::app::cleaner::CleanSummaryCardView summaryCard READ summaryCard NOTIFY cleanChanged)
  // The clean confirmation prepared by prepareClean().
  Q_PROPERTY(zt::app::cleaner::CleanConfirmationView confirmation READ confirmation NOTIFY
                 confirmationChanged)

 public:
  explicit CleanerScope(CleanerServices services, QObject* parent = nullptr);
  ~CleanerScope() override;

  // The scope QML engines are handed: the production one unless replaced first.
  static CleanerScope& shared();
  static void setShared(std::unique_ptr<CleanerScope> scope);
  static CleanerScope* create(QQmlEngine* engine, QJSEngine* script);

  ScanNotifier* scanNotifier() { return scan_; }
  ScanResultsNotifier* resultsNotifier() { return results_; }
  CleanNotifier* cleanNotifier() { return clean_; }
  JunkTabModel* junkTab() { return junkTab_.get(); }
  MaintenanceTabModel* maintenance() { return maintenanceTab_.get(); }
  BrowsersTabModel* browsers() { return browsersTab_.get(); }
  ProjectsTabModel* projects() { return projectsTab_.get(); }
  ProjectsNotifier* projectsNotifier() { return projects_.get(); }
  BrowserCleanNotifier* browserNotifier() { return browsers_.get(); }
  MaintenanceNotifier* maintenanceNotifier() { return maintenance_.get(); }
  int currentTab() const { return currentTab_; }
  void setCurrentTab(int tab);

  CleanerHeaderView header() const;
  JunkIdleView idle() const;
  JunkScanningView scanning() const;
  JunkCleaningView cleaning() const;
  JunkSummaryView summary() const;
  CleanSummaryCardView summaryCard() const;
  CleanConfirmationView confirmation() const { return confirmation_; }

  // The junk tab scans by itself once after a smart scan that found junk.
  Q_INVOKABLE bool autoScanAfterSmartScan();

  // The page's accent for a brightness.
  Q_INVOKABLE QColor accent(bool dark) const;
  // A full junk scan, and the request that the running one stop.
  Q_INVOKABLE void runScan();
  Q_INVOKABLE void stopScan();
  // The idle view's cards pick a depth; the header's selector also rescans a held result.
  Q_INVOKABLE void pickPreset(int index);
  Q_INVOKABLE void choosePreset(int index);
  // Prepares the confirmation of a clean of the selection, reading the Trash choice;
  // false when nothing is selected.
  Q_INVOKABLE bool prepareClean();
  // Cleans the selection the way the prepared confirmation said.
  Q_INVOKABLE void confirmClean();
  Q_INVOKABLE void stopClean();
  Q_INVOKABLE void openTrash();
  // The glyph of a category by its identifier, of a download kind by its id.
  Q_INVOKABLE int categoryIcon(const QString& categoryId) const;
  Q_INVOKABLE int downloadKindIcon(const QString& kindId) const;
  // A counted-up figure with a fixed number of decimals in the language in force.
  Q_INVOKABLE QString figure(double value, int decimals) const;

 signals:
  void scanChanged();
  void scanningChanged();
  void idleChanged();
  void cleanChanged();
  void confirmationChanged();

 private:
  ViewContext context() const;
  void onScanState();
  void makeMaintenance();
  void makeBrowsers();
  void makeProjects();

  CleanerServices services_;
  std::unique_ptr<JunkNotifiers> ownJunk_;
  JunkNotifiers* junk_ = nullptr;
  ScanResultsNotifier* results_ = nullptr;
  ScanNotifier* scan_ = nullptr;
  CleanNotifier* clean_ = nullptr;
  std::unique_ptr<SelectedCategoryNotifier> activeCategory_;
  std::unique_ptr<DownloadFilterNotifier> downloadFilter_;
  std::unique_ptr<DownloadsOldDaysNotifier> downloadsOldDays_;
  std::unique_ptr<JunkTabModel> junkTab_;
  std::unique_ptr<BrowserCleanNotifier> browsers_;
  std::unique_ptr<BrowsersTabModel> browsersTab_;
  std::unique_ptr<ProjectsNotifier> projects_;
  std::unique_ptr<ProjectsTabModel> projectsTab_;
  std::unique_ptr<PreferenceStore> ownStore_;
  std::unique_ptr<MaintenanceNotifier> maintenance_;
  std::unique_ptr<CleanableSizesNotifier> cleanable_;
  std::unique_ptr<MaintenanceTabModel> maintenanceTab_;
  QTimer tick_;
  CleanConfirmationView confirmation_;
  int currentTab_ = 0;
};

}  // namespace zt::app::cleaner
