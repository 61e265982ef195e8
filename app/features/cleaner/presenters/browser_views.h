#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/cleaner/presenters/view_context.h"
#include "features/cleaner/presenters/view_rows.h"
#include "features/cleaner/state/browser_clean_state.h"

namespace zt::app::cleaner {

// One kind of data on a browser card.
struct BrowserRowView {
  Q_GADGET
  QML_VALUE_TYPE(browserRowView)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString size MEMBER size)
  Q_PROPERTY(bool selected MEMBER selected)

 public:
  QString key;
  int icon = 0;
  QString label;
  QString size;
  bool selected = false;
  bool operator==(const BrowserRowView&) const = default;
};

// One browser's card: its header with the check box, the open-browser warning, its rows.
struct BrowserCardView {
  Q_GADGET
  QML_VALUE_TYPE(browserCardView)
  // The browser's value, handed back to toggleBrowser().
  Q_PROPERTY(int browser MEMBER browser)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString name MEMBER name)
  // "3 data types · 1.2 GB", with " · 1 selected" while some but not all are.
  Q_PROPERTY(QString subtitle MEMBER subtitle)
  Q_PROPERTY(bool allSelected MEMBER allSelected)
  Q_PROPERTY(bool anySelected MEMBER anySelected)
  // "" unless the browser is open.
  Q_PROPERTY(QString openText MEMBER openText)
  Q_PROPERTY(QList<zt::app::cleaner::BrowserRowView> rows MEMBER rows)

 public:
  int browser = 0;
  QString key;
  int icon = 0;
  QString name;
  QString subtitle;
  bool allSelected = false;
  bool anySelected = false;
  QString openText;
  QList<BrowserRowView> rows;
  bool operator==(const BrowserCardView&) const = default;
};

// The Browsers tab: header, banners, the content and the footer.
struct BrowsersTabView {
  Q_GADGET
  QML_VALUE_TYPE(browsersTabView)
  Q_PROPERTY(QString title MEMBER title)
  // Summary, note and the select button show only with data.
  Q_PROPERTY(bool hasData MEMBER hasData)
  Q_PROPERTY(QString summary MEMBER summary)
  Q_PROPERTY(QString note MEMBER note)
  Q_PROPERTY(QString selectLabel MEMBER selectLabel)
  Q_PROPERTY(bool scanning MEMBER scanning)
  Q_PROPERTY(QString scanLabel MEMBER scanLabel)
  // The banner and alerts after a clean; "" when not shown.
  Q_PROPERTY(QString cleanedText MEMBER cleanedText)
  Q_PROPERTY(QString processCheckText MEMBER processCheckText)
  Q_PROPERTY(QString refusedText MEMBER refusedText)
  Q_PROPERTY(QString failedText MEMBER failedText)
  // "scanning", "list" or "empty".
  Q_PROPERTY(QString content MEMBER content)
  Q_PROPERTY(QString scanningText MEMBER scanningText)
  Q_PROPERTY(QString emptyTitle MEMBER emptyTitle)
  Q_PROPERTY(QString emptyHint MEMBER emptyHint)
  Q_PROPERTY(QList<zt::app::cleaner::BrowserCardView> cards MEMBER cards)
  Q_PROPERTY(bool showFooter MEMBER showFooter)
  // What a clean takes of the selection: the same count and size as the button and the
  // confirmation.
  Q_PROPERTY(QString selectedSummary MEMBER selectedSummary)
  // The open browsers whose selected items a clean leaves out; "" when none is.
  Q_PROPERTY(QString skippedText MEMBER skippedText)
  Q_PROPERTY(bool cleaning MEMBER cleaning)
  // The clean button works while something of the selection can be cleaned.
  Q_PROPERTY(bool canClean MEMBER canClean)
  Q_PROPERTY(QString cleanLabel MEMBER cleanLabel)

 public:
  QString title;
  bool hasData = false;
  QString summary;
  QString note;
  QString selectLabel;
  bool scanning = false;
  QString scanLabel;
  QString cleanedText;
  QString processCheckText;
  QString refusedText;
  QString failedText;
  QString content;
  QString scanningText;
  QString emptyTitle;
  QString emptyHint;
  QList<BrowserCardView> cards;
  bool showFooter = false;
  QString selectedSummary;
  QString skippedText;
  bool cleaning = false;
  bool canClean = false;
  QString cleanLabel;
};

BrowsersTabView browsersTabView(const BrowserCleanState& state, const ViewContext& context);
// The confirmation says which will happen: the move to the Trash or the permanent deletion.
TabConfirmView browsersConfirmView(const BrowserCleanState& state, bool toTrash,
                                   const ViewContext& context);
// Columns of the card grid: 3 from 1000, 2 from 640, else 1.
int browserColumns(double width);
// The glyph of a kind of data.
int browserDataGlyph(BrowserDataType type);

}  // namespace zt::app::cleaner
