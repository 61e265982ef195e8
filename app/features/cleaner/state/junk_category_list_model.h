#pragma once

#include <QtQml/qqmlregistration.h>

#include "features/cleaner/state/download_filter_notifier.h"
#include "features/cleaner/state/scan_results_notifier.h"
#include "features/cleaner/state/selected_category_notifier.h"
#include "l10n/catalogue_source.h"
#include "shared/utils/keyed_list_model.h"

namespace zt::app::cleaner {

struct JunkCategoryRow {
  QString key;  // the category's identifier
  ScanCategory category = ScanCategory::systemCache;
  QString label;
  qint64 bytes = 0;
  QString sizeText;
  int fileCount = 0;
  bool selected = false;  // ticked: some of its files are selected
  bool active = false;    // its files show in the detail panel
  QString accessibleLabel;
};

// The category list of the Junk tab: the result's categories, largest first (equal totals
// keep the result's order), with their tick and whether each is the active one.
class JunkCategoryListModel : public zt::app::KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the Junk tab")
  // A result with at least one category is held.
  Q_PROPERTY(bool hasResults READ hasResults NOTIFY changed)
  // "3 categories · 1.2 GB".
  Q_PROPERTY(QString headerText READ headerText NOTIFY changed)
  Q_PROPERTY(QString selectAllText READ selectAllText NOTIFY changed)
  Q_PROPERTY(QString deselectAllText READ deselectAllText NOTIFY changed)
  // Footer: "Selected" and the selected bytes.
  Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY changed)
  Q_PROPERTY(QString selectedBytesText READ selectedBytesText NOTIFY changed)
  // "No results yet. Run a scan to get started."
  Q_PROPERTY(QString noResultsText READ noResultsText NOTIFY changed)

 public:
  enum Role {
    CategoryIdRole = Qt::UserRole + 1,
    LabelRole,
    BytesRole,
    SizeTextRole,
    FileCountRole,
    SelectedRole,
    ActiveRole,
    AccessibleLabelRole,
  };

  JunkCategoryListModel(ScanResultsNotifier& results, SelectedCategoryNotifier& active,
                        DownloadFilterNotifier& filter, CatalogueSource catalogue = {},
                        QObject* parent = nullptr);

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int rowCount(const QModelIndex& parent = {}) const override {
    return countOf(rows_.size(), parent);
  }
  const QList<JunkCategoryRow>& rows() const { return rows_; }

  bool hasResults() const { return results_.hasResults(); }
  QString headerText() const;
  QString selectAllText() const;
  QString deselectAllText() const;
  QString selectedLabel() const;
  QString selectedBytesText() const;
  QString noResultsText() const;

  // Selects every file except the downloads of kinds the filter hides.
  Q_INVOKABLE void selectAll();
  Q_INVOKABLE void deselectAll();
  // The row's checkbox; ticking the downloads category leaves hidden kinds unselected.
  Q_INVOKABLE void toggleCategory(const QString& categoryId);
  // A tap on the row: its files show in the detail panel.
  Q_INVOKABLE void activate(const QString& categoryId);
  Q_INVOKABLE void refresh();

 signals:
  void changed();

 private:
  QList<JunkCategoryRow> rows_;
  ScanResultsNotifier& results_;
  SelectedCategoryNotifier& active_;
  DownloadFilterNotifier& filter_;
  CatalogueSource catalogue_;
};

}  // namespace zt::app::cleaner
