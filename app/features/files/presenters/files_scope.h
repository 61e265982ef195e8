#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "features/files/presenters/disk_map_view.h"
#include "features/files/presenters/disk_utility_view.h"
#include "features/files/presenters/files_header_view.h"
#include "features/files/presenters/finder_views.h"
#include "features/files/presenters/shredder_view.h"
#include "features/files/presenters/treemap_source.h"
#include "features/files/state/disk_map_notifier.h"
#include "features/files/state/disk_utility_notifier.h"
#include "features/files/state/finder_rows_models.h"
#include "features/files/state/shredder_notifier.h"
#include "shared/utils/shred_listing.h"

class QJSEngine;
class QQmlEngine;

namespace zt::app {
class ProviderScope;
}

namespace zt::app::files {

// What the page works with: the core, the shell, the tools that last for the whole run
// and the file system the shredder's entries are read from. Tests hand in their own.
struct FilesServices {
  FilesCore* core = nullptr;
  FilesFeedback* feedback = nullptr;
  DuplicatesNotifier* duplicates = nullptr;
  LargeFilesNotifier* largeFiles = nullptr;
  ShredderNotifier* shredder = nullptr;
  DiskUtilityNotifier* diskUtility = nullptr;
  std::function<QString()> startFolder;
  QString platform;
  // Whether the shredder may list a path, and its size (shredListing).
  ShredListing shredListing;

  static FilesServices fromScope(ProviderScope& scope);
};

// The files page for QML: the header, each tab's record worded in the language in force,
// and the actions the views call.
class FilesScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Files)
  QML_SINGLETON
  Q_PROPERTY(zt::app::files::FilesHeaderView header READ header NOTIFY changed)
  // The tab shown; the page opens on the disk map.
  Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged)
  Q_PROPERTY(zt::app::files::DiskMapView diskMap READ diskMap NOTIFY changed)
  // The node the treemap draws.
  Q_PROPERTY(zt::app::files::TreemapSource* treemap READ treemap CONSTANT)
  // The line under the map for the hovered cell, empty while none is.
  Q_PROPERTY(QString hoverLine READ hoverLine NOTIFY changed)
  // The menu prepared by prepareCellMenu().
  Q_PROPERTY(zt::app::files::DiskMapCellMenu cellMenu READ cellMenu NOTIFY changed)
  // The confirmation of the cell's move, prepared with the menu.
  Q_PROPERTY(QString trashTitle READ trashTitle NOTIFY changed)
  Q_PROPERTY(QString trashQuestion READ trashQuestion NOTIFY changed)
  // What the move leaves on the disk: files of the cell that keep other names; empty for none.
  Q_PROPERTY(QString trashNote READ trashNote NOTIFY changed)
  Q_PROPERTY(QString trashConfirm READ trashConfirm NOTIFY changed)
  Q_PROPERTY(QString cancelLabel READ cancelLabel NOTIFY changed)
  Q_PROPERTY(zt::app::files::DuplicatesView duplicates READ duplicates NOTIFY changed)
  Q_PROPERTY(zt::app::files::DuplicateRowsModel* duplicateRows READ duplicateRows CONSTANT)
  // The confirmation of a removal of duplicates, prepared by prepareDuplicatesDelete().
  Q_PROPERTY(QString duplicatesDeleteTitle READ duplicatesDeleteTitle NOTIFY changed)
  Q_PROPERTY(QString duplicatesDeleteBody READ duplicatesDeleteBody NOTIFY changed)
  // When the removal would leave a group with no copy: the choice that allows it, else empty.
  Q_PROPERTY(QString duplicatesEveryCopy READ duplicatesEveryCopy NOTIFY changed)
  Q_PROPERTY(zt::app::files::LargeFilesView largeFiles READ largeFiles NOTIFY changed)
  Q_PROPERTY(zt::app::files::LargeFileRowsModel* largeFileRows READ largeFileRows CONSTANT)
  // The confirmation of a large file's move, prepared by prepareLargeFileDelete().
  Q_PROPERTY(QString largeFileQuestion READ largeFileQuestion NOTIFY changed)
  // For a file with other names: that it keeps them and the move frees nothing; else empty.
  Q_PROPERTY(QString largeFileNote READ largeFileNote NOTIFY changed)
  Q_PROPERTY(zt::app::files::ShredderView shredder READ shredder NOTIFY changed)
  Q_PROPERTY(zt::app::files::ShredderRowsModel* shredderRows READ shredderRows CONSTANT)
  Q_PROPERTY(zt::app::files::DiskUtilityView diskUtility READ diskUtility NOTIFY changed)

 public:
  explicit FilesScope(FilesServices services, QObject* parent = nullptr);
  ~FilesScope() override;

  static FilesScope& shared();
  static void setShared(std::unique_ptr<FilesScope> scope);
  static FilesScope* create(QQmlEngine* engine, QJSEngine* script);

  FilesHeaderView header() const;
  int selectedTab() const { return selectedTab_; }
  void setSelectedTab(int tab);
  DiskMapView diskMap() const;
  TreemapSource* treemap() { return &treemap_; }
  QString hoverLine() const;
  DiskMapCellMenu cellMenu() const { return cellMenu_; }
  QString trashTitle() const;
  QString trashQuestion() const { return trashQuestion_; }
  QString trashNote() const { return trashNote_; }
  QString trashConfirm() const;
  QString cancelLabel() const;
  DuplicatesView duplicates() const;
  DuplicateRowsModel* duplicateRows() { return &duplicateRows_; }
  QString duplicatesDeleteTitle() const;
  QString duplicatesDeleteBody() const { return duplicatesDeleteBody_; }
  QString duplicatesEveryCopy() const { return duplicatesEveryCopy_; }
  LargeFilesView largeFiles() const;
  LargeFileRowsModel* largeFileRows() { return &largeFileRows_; }
  QString largeFileQuestion() const { return largeFileQuestion_; }
  QString largeFileNote() const { return largeFileNote_; }
  ShredderView shredder() const;
  ShredderRowsModel* shredderRows() { return &shredderRows_; }
  DiskUtilityView diskUtility() const;
  // The disk map of the open tab, if one is open.
  DiskMapNotifier* diskMapNotifier() { return diskMap_.get(); }

  Q_INVOKABLE QColor accent(bool dark) const { return filesAccent(dark); }
  // The page was left: it opens on the disk map next time.
  Q_INVOKABLE void pageClosed();

  // Disk map: its state lives from opening the tab to closing it.
  Q_INVOKABLE void openDiskMap();
  Q_INVOKABLE void closeDiskMap();
  Q_INVOKABLE void scanDiskMap(const QString& path);
  Q_INVOKABLE void stopDiskMap();
  Q_INVOKABLE void openCell(const QString& path);
  Q_INVOKABLE void hoverCell(const QString& path);
  Q_INVOKABLE void drillUp();
  Q_INVOKABLE void drillToRoot();
  Q_INVOKABLE void drillToLevel(int index);
  Q_INVOKABLE void prepareCellMenu(const QString& path);
  Q_INVOKABLE void revealCell();
  Q_INVOKABLE void copyCellPath();
  Q_INVOKABLE void trashCell();

  // Duplicates: a group is named by its place in the result.
  Q_INVOKABLE void scanDuplicates(const QString& path);
  Q_INVOKABLE void setDuplicatesPath(const QString& path);
  Q_INVOKABLE void setDuplicatesMinSize(qint64 bytes);
  Q_INVOKABLE void setIncludeHidden(bool includeHidden);
  Q_INVOKABLE void toggleDuplicate(const QString& path);
  Q_INVOKABLE void selectGroup(int index);
  Q_INVOKABLE void deselectGroup(int index);
  // Prepares the confirmation for the whole selection (index -1) or one group's: the files
  // selected now are the most that the removal moves.
  Q_INVOKABLE void prepareDuplicatesDelete(int index);
  // Moves the prepared files. When that would leave a group with no copy, nothing is moved
  // unless the user chose so too (`everyCopy`).
  Q_INVOKABLE void deleteDuplicates(bool everyCopy = false);

  // Large files.
  Q_INVOKABLE void scanLargeFiles(const QString& path);
  Q_INVOKABLE void setLargeFilesPath(const QString& path);
  Q_INVOKABLE void setLargeFilesMinSize(qint64 bytes);
  // -1 shows every kind.
  Q_INVOKABLE void setLargeFilesKind(int kind);
  // 0 size, 1 name, 2 modified.
  Q_INVOKABLE void sortLargeFiles(int column);
  Q_INVOKABLE void revealPath(const QString& path);
  Q_INVOKABLE void copyPath(const QString& path);
  Q_INVOKABLE void prepareLargeFileDelete(const QString& path);
  Q_INVOKABLE void deleteLargeFile();

  // Shredder.
  Q_INVOKABLE void addShredderPaths(const QString& text);
  Q_INVOKABLE void removeShredderFile(const QString& path);
  Q_INVOKABLE void clearShredderFiles();
  Q_INVOKABLE void setShredderPasses(int passes);
  Q_INVOKABLE void shred();
  Q_INVOKABLE void resetShredder();

  // Disk utility.
  Q_INVOKABLE void openDiskUtility();
  Q_INVOKABLE void toggleSystemVolumes();
  Q_INVOKABLE void refreshDisks();
  Q_INVOKABLE void selectVolume(const QString& deviceNode);
  Q_INVOKABLE void mountSelected();
  Q_INVOKABLE void unmountSelected();
  Q_INVOKABLE void ejectSelected();
  Q_INVOKABLE void wipeSelected(int level);
  Q_INVOKABLE void resetWipe();
  // The speed test on the selected volume.
  Q_INVOKABLE void benchmarkSelected();
  Q_INVOKABLE void cancelBenchmark();
  Q_INVOKABLE void resetBenchmark();
  Q_INVOKABLE void clearDiskError();

 signals:
  void changed();
  // Apart from `changed`: the tab that is left calls back into the scope as it goes.
  void selectedTabChanged();

 private:
  std::optional<DiskNodeData> currentChild(const QString& path) const;
  void diskMapChanged();
  const AppLocalizations& tr() const;
  void duplicatesChanged();
  void largeFilesChanged();
  void shredderChanged();
  void languageChanged();
  // The prepared files that are still selected.
  QSet<QString> duplicatesTargets() const;

  FilesServices services_;
  int selectedTab_ = kDiskMapTab;

  std::unique_ptr<DiskMapNotifier> diskMap_;
  DuplicateRowsModel duplicateRows_;
  QSet<QString> duplicatesPrepared_;
  QString duplicatesDeleteBody_, duplicatesEveryCopy_;
  LargeFileRowsModel largeFileRows_;
  ShredderRowsModel shredderRows_;
  QString largeFilePath_, largeFileName_, largeFileQuestion_, largeFileNote_;
  TreemapSource treemap_;
  QString hoveredPath_;  // the cell under the pointer, empty for none
  std::optional<DiskNodeData> menuNode_;
  DiskMapCellMenu cellMenu_;
  QString trashQuestion_, trashNote_;
  bool showSystemVolumes_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::files
