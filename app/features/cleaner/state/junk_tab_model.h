#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <functional>
#include <memory>

#include "features/cleaner/state/clean_notifier.h"
#include "features/cleaner/state/download_filter_bar_model.h"
#include "features/cleaner/state/file_detail_panel_model.h"
#include "features/cleaner/state/junk_category_list_model.h"
#include "features/cleaner/state/scan_notifier.h"

namespace zt::app::cleaner {

// What the Junk tab shows and says: which state view fills it, the clean result banner,
// the action bar, and the models of its results layout (category list, file detail
// panel, downloads filter bar). Keeps the active category inside the result.
class JunkTabModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("shared by the cleaner page; handed in from C++")
  // "summary" (clean complete), "summaryCard" (clean stopped or failed, no results left),
  // "cleaning", "scanning", "idle" or "results".
  Q_PROPERTY(QString contentView READ contentView NOTIFY changed)
  Q_PROPERTY(bool hasResults READ hasResults NOTIFY changed)
  // The banner above the results after a stopped or failed clean that left results.
  Q_PROPERTY(bool showBanner READ showBanner NOTIFY changed)
  // "error" or "warning".
  Q_PROPERTY(QString bannerTone READ bannerTone NOTIFY changed)
  Q_PROPERTY(QString bannerText READ bannerText NOTIFY changed)
  // The tooltip of the banner's close button ("Cancel").
  Q_PROPERTY(QString bannerCloseText READ bannerCloseText NOTIFY changed)
  Q_PROPERTY(bool showActionBar READ showActionBar NOTIFY changed)
  // "3 files · 1.2 MB selected".
  Q_PROPERTY(QString selectedSummaryText READ selectedSummaryText NOTIFY changed)
  // "Scan again", always enabled.
  Q_PROPERTY(QString scanAgainText READ scanAgainText NOTIFY changed)
  // "Clean 1.2 MB", enabled from one selected file on.
  Q_PROPERTY(QString cleanButtonText READ cleanButtonText NOTIFY changed)
  Q_PROPERTY(bool cleanEnabled READ cleanEnabled NOTIFY changed)
  // The action bar's move-to-Trash checkbox; each change is stored at once.
  Q_PROPERTY(bool moveToTrash READ moveToTrash WRITE setMoveToTrash NOTIFY changed)
  Q_PROPERTY(QString moveToTrashText READ moveToTrashText NOTIFY changed)
  Q_PROPERTY(zt::app::cleaner::JunkCategoryListModel* categoryList READ categoryList CONSTANT)
  Q_PROPERTY(zt::app::cleaner::FileDetailPanelModel* fileDetailPanel READ fileDetailPanel CONSTANT)
  Q_PROPERTY(
      zt::app::cleaner::DownloadFilterBarModel* downloadFilterBar READ downloadFilterBar CONSTANT)

 public:
  // Stores the delete_to_trash preference; the tab does not wait for it.
  using TrashWriter = std::function<void(bool toTrash)>;

  struct Sources {
    ScanNotifier& scan;
    ScanResultsNotifier& results;
    CleanNotifier& clean;
    SelectedCategoryNotifier& activeCategory;
    DownloadFilterNotifier& downloadFilter;
    DownloadsOldDaysNotifier& downloadsOldDays;
    const CleanerPreferences& preferences;
    TrashWriter writeTrash;
  };

  explicit JunkTabModel(Sources sources, CatalogueSource catalogue = {}, QObject* parent = nullptr);

  QString contentView() const { return contentView_; }
  bool hasResults() const { return results_.hasResults(); }
  bool showBanner() const;
  QString bannerTone() const;
  QString bannerText() const;
  QString bannerCloseText() const;
  bool showActionBar() const;
  QString selectedSummaryText() const;
  QString scanAgainText() const;
  QString cleanButtonText() const;
  bool cleanEnabled() const { return results_.selectedFileCount() >= 1; }
  bool moveToTrash() const { return moveToTrash_; }
  void setMoveToTrash(bool toTrash);
  QString moveToTrashText() const;
  JunkCategoryListModel* categoryList() const { return categoryList_; }
  FileDetailPanelModel* fileDetailPanel() const { return fileDetailPanel_; }
  DownloadFilterBarModel* downloadFilterBar() const { return downloadFilterBar_; }

  // The content view for a scan status, a clean status and whether results are held.
  static QString contentViewFor(ScanStatus scan, CleanStatus clean, bool hasResults);
  // The category with the largest total; the first in the result's order among equals.
  static std::optional<ScanCategory> largestCategory(const ScanResult& result);

  // The done button of the clean summary view.
  Q_INVOKABLE void summaryDone();
  // The done button of the clean summary card.
  Q_INVOKABLE void summaryCardDone();
  Q_INVOKABLE void dismissBanner();
  Q_INVOKABLE void scanAgain();
  Q_INVOKABLE void toggleMoveToTrash() { setMoveToTrash(!moveToTrash_); }
  // Cleans the selection once the user confirmed, with the Trash choice of the dialog.
  Q_INVOKABLE void startClean(bool toTrash);
  // The tab's automatic scan after a dashboard smart scan found junk: starts a junk scan
  // when no results are held and none runs. Answers whether it started one; the tab
  // calls it at most once per instance.
  Q_INVOKABLE bool autoScanIfDue(bool smartScanHasResult, double smartScanJunkBytes);

 signals:
  void changed();

 private:
  void refresh();
  void keepActiveCategoryValid();
  bool activeCategoryOutsideResult() const;

  ScanNotifier& scan_;
  ScanResultsNotifier& results_;
  CleanNotifier& clean_;
  SelectedCategoryNotifier& active_;
  const CleanerPreferences& preferences_;
  TrashWriter writeTrash_;
  CatalogueSource catalogue_;
  JunkCategoryListModel* categoryList_;
  FileDetailPanelModel* fileDetailPanel_;
  DownloadFilterBarModel* downloadFilterBar_;

  QString contentView_;
  bool actionBarShown_ = false;
  bool moveToTrash_ = true;
  bool correctionPending_ = false;
};

}  // namespace zt::app::cleaner
