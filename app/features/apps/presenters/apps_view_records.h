#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>
#include <QStringList>

namespace zt::app::apps {

// One tab of the page's tab bar.
struct AppsTab {
  Q_GADGET
  QML_VALUE_TYPE(appsTab)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString key MEMBER key)

 public:
  int icon = 0;
  QString label;
  QString key;
  bool operator==(const AppsTab&) const = default;
};

// A choice of a chip line or a drop-down: its value (-1 for "all") and label.
struct AppsChoice {
  Q_GADGET
  QML_VALUE_TYPE(appsChoice)
  Q_PROPERTY(int value MEMBER value)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(bool selected MEMBER selected)

 public:
  int value = -1;
  QString label;
  bool selected = false;
  bool operator==(const AppsChoice&) const = default;
};

// The page header.
struct AppsHeaderView {
  Q_GADGET
  QML_VALUE_TYPE(appsHeaderView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString subtitle MEMBER subtitle)
  Q_PROPERTY(QList<zt::app::apps::AppsTab> tabs MEMBER tabs)

 public:
  QString title;
  QString subtitle;
  QList<AppsTab> tabs;
};

// The installed tab around its rows.
struct InstalledListView {
  Q_GADGET
  QML_VALUE_TYPE(installedListView)
  // "loading", "error", "leftovers" (the leftover search runs) or "list".
  Q_PROPERTY(QString mode MEMBER mode)
  Q_PROPERTY(QString loadingText MEMBER loadingText)
  Q_PROPERTY(QString errorTitle MEMBER errorTitle)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString retryLabel MEMBER retryLabel)
  Q_PROPERTY(QString leftoversText MEMBER leftoversText)
  Q_PROPERTY(QString searchHint MEMBER searchHint)
  Q_PROPERTY(QString searchQuery MEMBER searchQuery)
  Q_PROPERTY(QList<zt::app::apps::AppsChoice> sortOptions MEMBER sortOptions)
  Q_PROPERTY(int sortValue MEMBER sortValue)
  Q_PROPERTY(QString refreshLabel MEMBER refreshLabel)
  Q_PROPERTY(bool refreshing MEMBER refreshing)
  Q_PROPERTY(bool showChips MEMBER showChips)
  Q_PROPERTY(QList<zt::app::apps::AppsChoice> chips MEMBER chips)
  Q_PROPERTY(bool showEmpty MEMBER showEmpty)
  Q_PROPERTY(QString emptyText MEMBER emptyText)
  // The uninstall sheet stands beside or instead of the list.
  Q_PROPERTY(bool sheetVisible MEMBER sheetVisible)
  Q_PROPERTY(QString contentsLabel MEMBER contentsLabel)
  Q_PROPERTY(QString uninstallLabel MEMBER uninstallLabel)
  // The row menu: Open, Reveal, Copy Bundle ID, Show Package Contents, Uninstall.
  Q_PROPERTY(QList<zt::app::apps::AppsChoice> menu MEMBER menu)

 public:
  QString mode;
  QString loadingText;
  QString errorTitle;
  QString errorText;
  QString retryLabel;
  QString leftoversText;
  QString searchHint;
  QString searchQuery;
  QList<AppsChoice> sortOptions;
  int sortValue = 0;
  QString refreshLabel;
  bool refreshing = false;
  bool showChips = false;
  QList<AppsChoice> chips;
  bool showEmpty = false;
  QString emptyText;
  bool sheetVisible = false;
  QString contentsLabel;
  QString uninstallLabel;
  QList<AppsChoice> menu;
};

// One leftover of the uninstall sheet.
struct LeftoverRowView {
  Q_GADGET
  QML_VALUE_TYPE(leftoverRowView)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(QString shownPath MEMBER shownPath)
  Q_PROPERTY(QString sizeText MEMBER sizeText)
  Q_PROPERTY(bool ticked MEMBER ticked)
  // 0 none, 1 caution (warning colour), 2 danger (critical colour).
  Q_PROPERTY(int risk MEMBER risk)
  Q_PROPERTY(int riskIcon MEMBER riskIcon)
  // Why the uninstaller leaves it (the row cannot be ticked); empty for every other row.
  Q_PROPERTY(QString keptText MEMBER keptText)

 public:
  QString path;
  QString shownPath;
  QString sizeText;
  bool ticked = false;
  int risk = 0;
  int riskIcon = 0;
  QString keptText;
  bool operator==(const LeftoverRowView&) const = default;
};

// One category card of the uninstall sheet.
struct LeftoverGroupView {
  Q_GADGET
  QML_VALUE_TYPE(leftoverGroupView)
  Q_PROPERTY(QString category MEMBER category)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString countText MEMBER countText)
  Q_PROPERTY(QString sizeText MEMBER sizeText)
  Q_PROPERTY(bool ticked MEMBER ticked)
  Q_PROPERTY(bool partial MEMBER partial)
  Q_PROPERTY(QList<zt::app::apps::LeftoverRowView> rows MEMBER rows)

 public:
  QString category;
  QString label;
  int icon = 0;
  QString countText;
  QString sizeText;
  bool ticked = false;
  bool partial = false;
  QList<LeftoverRowView> rows;
  bool operator==(const LeftoverGroupView&) const = default;
};

// The uninstall sheet in its stage.
struct UninstallSheetView {
  Q_GADGET
  QML_VALUE_TYPE(uninstallSheetView)
  // "confirm", "uninstalling", "complete" or "failed".
  Q_PROPERTY(QString mode MEMBER mode)
  Q_PROPERTY(bool running MEMBER running)
  Q_PROPERTY(QString runningText MEMBER runningText)
  Q_PROPERTY(QString checkAgainLabel MEMBER checkAgainLabel)
  Q_PROPERTY(QString backLabel MEMBER backLabel)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString bundleId MEMBER bundleId)
  Q_PROPERTY(QString planText MEMBER planText)
  Q_PROPERTY(bool planWarning MEMBER planWarning)
  // The command the removal runs, exactly as it will run; empty when it runs none.
  Q_PROPERTY(QString planCommand MEMBER planCommand)
  Q_PROPERTY(QString totalText MEMBER totalText)
  Q_PROPERTY(bool showEmpty MEMBER showEmpty)
  Q_PROPERTY(int emptyIcon MEMBER emptyIcon)
  Q_PROPERTY(QString emptyTitle MEMBER emptyTitle)
  Q_PROPERTY(QString emptyBody MEMBER emptyBody)
  Q_PROPERTY(QList<zt::app::apps::LeftoverGroupView> groups MEMBER groups)
  Q_PROPERTY(QString trashLabel MEMBER trashLabel)
  Q_PROPERTY(bool toTrash MEMBER toTrash)
  Q_PROPERTY(QString summary MEMBER summary)
  Q_PROPERTY(QString cancelLabel MEMBER cancelLabel)
  Q_PROPERTY(QString uninstallLabel MEMBER uninstallLabel)
  Q_PROPERTY(bool canConfirm MEMBER canConfirm)
  Q_PROPERTY(QString uninstallingTitle MEMBER uninstallingTitle)
  Q_PROPERTY(QString removingText MEMBER removingText)
  Q_PROPERTY(bool warning MEMBER warning)
  Q_PROPERTY(QString completeTitle MEMBER completeTitle)
  Q_PROPERTY(QString completeLine MEMBER completeLine)
  Q_PROPERTY(QString explanation MEMBER explanation)
  Q_PROPERTY(QString freedText MEMBER freedText)
  Q_PROPERTY(QString errorTitle MEMBER errorTitle)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString doneLabel MEMBER doneLabel)

 public:
  QString mode;
  bool running = false;
  QString runningText;
  QString checkAgainLabel;
  QString backLabel;
  QString title;
  QString bundleId;
  QString planText;
  bool planWarning = false;
  QString planCommand;
  QString totalText;
  bool showEmpty = false;
  int emptyIcon = 0;
  QString emptyTitle;
  QString emptyBody;
  QList<LeftoverGroupView> groups;
  QString trashLabel;
  bool toTrash = true;
  QString summary;
  QString cancelLabel;
  QString uninstallLabel;
  bool canConfirm = false;
  QString uninstallingTitle;
  QString removingText;
  bool warning = false;
  QString completeTitle;
  QString completeLine;
  QString explanation;
  QString freedText;
  QString errorTitle;
  QString errorText;
  QString doneLabel;
};

// One line of a tab's list: a section title or an item.
struct AppsListRow {
  Q_GADGET
  QML_VALUE_TYPE(appsListRow)
  Q_PROPERTY(bool header MEMBER header)
  // The item's place in its notifier's list (what the actions name).
  Q_PROPERTY(int index MEMBER index)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString subtitle MEMBER subtitle)
  Q_PROPERTY(QString detail MEMBER detail)
  Q_PROPERTY(QString badge MEMBER badge)
  Q_PROPERTY(QString trailing MEMBER trailing)
  // The startup item's impact (0 low, 1 medium, 2 high), the extension's sensitivity (1).
  Q_PROPERTY(int level MEMBER level)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString image MEMBER image)
  Q_PROPERTY(bool checked MEMBER checked)
  Q_PROPERTY(bool busy MEMBER busy)
  Q_PROPERTY(bool locked MEMBER locked)
  Q_PROPERTY(bool selected MEMBER selected)
  Q_PROPERTY(QString tag MEMBER tag)

 public:
  bool header = false;
  int index = -1;
  QString title;
  QString subtitle;
  QString detail;
  QString badge;
  QString trailing;
  int level = 0;
  int icon = 0;
  QString image;
  bool checked = false;
  bool busy = false;
  bool locked = false;
  bool selected = false;
  QString tag;
  bool operator==(const AppsListRow&) const = default;
};

// A tab over a list (startup items, add-ons, extensions).
struct AppsListTabView {
  Q_GADGET
  QML_VALUE_TYPE(appsListTabView)
  // "loading", "error", "empty", "notice" (only the access notice) or "list".
  Q_PROPERTY(QString mode MEMBER mode)
  Q_PROPERTY(QString loadingText MEMBER loadingText)
  Q_PROPERTY(QString errorTitle MEMBER errorTitle)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString retryLabel MEMBER retryLabel)
  Q_PROPERTY(QString emptyText MEMBER emptyText)
  Q_PROPERTY(QString countText MEMBER countText)
  Q_PROPERTY(QString searchHint MEMBER searchHint)
  Q_PROPERTY(QString searchQuery MEMBER searchQuery)
  Q_PROPERTY(bool hasSearch MEMBER hasSearch)
  Q_PROPERTY(QString refreshLabel MEMBER refreshLabel)
  Q_PROPERTY(bool refreshing MEMBER refreshing)
  Q_PROPERTY(QList<zt::app::apps::AppsChoice> chips MEMBER chips)
  Q_PROPERTY(bool hasSwitch MEMBER hasSwitch)
  Q_PROPERTY(QString switchLabel MEMBER switchLabel)
  Q_PROPERTY(bool switchValue MEMBER switchValue)
  Q_PROPERTY(bool showNotice MEMBER showNotice)
  Q_PROPERTY(QString noticeTitle MEMBER noticeTitle)
  Q_PROPERTY(QString noticeBody MEMBER noticeBody)
  Q_PROPERTY(QString noticeAction MEMBER noticeAction)
  Q_PROPERTY(bool hasNoticeAction MEMBER hasNoticeAction)
  Q_PROPERTY(bool showMessage MEMBER showMessage)
  Q_PROPERTY(QString messageTitle MEMBER messageTitle)
  Q_PROPERTY(QString messageBody MEMBER messageBody)
  Q_PROPERTY(QList<zt::app::apps::AppsListRow> rows MEMBER rows)
  Q_PROPERTY(QString rowAction MEMBER rowAction)
  Q_PROPERTY(QString tagTip MEMBER tagTip)

 public:
  QString mode;
  QString loadingText;
  QString errorTitle;
  QString errorText;
  QString retryLabel;
  QString emptyText;
  QString countText;
  QString searchHint;
  QString searchQuery;
  bool hasSearch = false;
  QString refreshLabel;
  bool refreshing = false;
  QList<AppsChoice> chips;
  bool hasSwitch = false;
  QString switchLabel;
  bool switchValue = false;
  bool showNotice = false;
  QString noticeTitle;
  QString noticeBody;
  QString noticeAction;
  bool hasNoticeAction = false;
  bool showMessage = false;
  QString messageTitle;
  QString messageBody;
  QList<AppsListRow> rows;
  QString rowAction;  // the hover button's tooltip (reveal)
  QString tagTip;     // the tooltip of the row's tag glyph
};

// One item of the folder browsed in the bundle contents dialog.
struct FileRowView {
  Q_GADGET
  QML_VALUE_TYPE(fileRowView)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(bool folder MEMBER folder)
  Q_PROPERTY(QString sizeText MEMBER sizeText)
  Q_PROPERTY(int icon MEMBER icon)

 public:
  QString name;
  QString path;
  bool folder = false;
  QString sizeText;
  int icon = 0;
  bool operator==(const FileRowView&) const = default;
};

// One category of the application's data outside its bundle.
struct ExternalSectionView {
  Q_GADGET
  QML_VALUE_TYPE(externalSectionView)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString sizeText MEMBER sizeText)
  Q_PROPERTY(QList<zt::app::apps::LeftoverRowView> rows MEMBER rows)

 public:
  QString label;
  int icon = 0;
  QString sizeText;
  QList<LeftoverRowView> rows;
  bool operator==(const ExternalSectionView&) const = default;
};

// The bundle contents dialog.
struct PackageDialogView {
  Q_GADGET
  QML_VALUE_TYPE(packageDialogView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString closeLabel MEMBER closeLabel)
  Q_PROPERTY(QList<zt::app::apps::AppsTab> tabs MEMBER tabs)
  Q_PROPERTY(bool canGoUp MEMBER canGoUp)
  Q_PROPERTY(QString upLabel MEMBER upLabel)
  Q_PROPERTY(QStringList crumbs MEMBER crumbs)
  Q_PROPERTY(QString openFolderLabel MEMBER openFolderLabel)
  // A list of installed files has no folder to open.
  Q_PROPERTY(bool canOpenFolder MEMBER canOpenFolder)
  Q_PROPERTY(QString revealLabel MEMBER revealLabel)
  // "loading", "error", "empty" or "list".
  Q_PROPERTY(QString mode MEMBER mode)
  Q_PROPERTY(QString message MEMBER message)
  Q_PROPERTY(QList<zt::app::apps::FileRowView> rows MEMBER rows)
  Q_PROPERTY(bool showFooter MEMBER showFooter)
  Q_PROPERTY(QString footerCount MEMBER footerCount)
  Q_PROPERTY(QString footerPath MEMBER footerPath)
  // "loading", "empty" or "list".
  Q_PROPERTY(QString externalMode MEMBER externalMode)
  Q_PROPERTY(QString externalMessage MEMBER externalMessage)
  Q_PROPERTY(QString externalSummary MEMBER externalSummary)
  Q_PROPERTY(QList<zt::app::apps::ExternalSectionView> sections MEMBER sections)

 public:
  QString title;
  QString closeLabel;
  QList<AppsTab> tabs;
  bool canGoUp = false;
  QString upLabel;
  QStringList crumbs;
  QString openFolderLabel;
  bool canOpenFolder = true;
  QString revealLabel;
  QString mode;
  QString message;
  QList<FileRowView> rows;
  bool showFooter = false;
  QString footerCount;
  QString footerPath;
  QString externalMode;
  QString externalMessage;
  QString externalSummary;
  QList<ExternalSectionView> sections;
};

}  // namespace zt::app::apps
