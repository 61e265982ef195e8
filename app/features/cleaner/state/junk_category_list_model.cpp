#include "features/cleaner/state/junk_category_list_model.h"

#include <algorithm>

#include "l10n/app_localizations.h"

namespace zt::app::cleaner {

JunkCategoryListModel::JunkCategoryListModel(ScanResultsNotifier& results,
                                             SelectedCategoryNotifier& active,
                                             DownloadFilterNotifier& filter,
                                             CatalogueSource catalogue, QObject* parent)
    : KeyedListModel(parent),
      results_(results),
      active_(active),
      filter_(filter),
      catalogue_(catalogue ? std::move(catalogue) : currentCatalogue()) {
  if (!catalogue) followLanguageChanges(this, [this] { refresh(); });
  connect(&results_, &ScanResultsNotifier::stateChanged, this, &JunkCategoryListModel::refresh);
  connect(&active_, &SelectedCategoryNotifier::stateChanged, this, &JunkCategoryListModel::refresh);
  refresh();
}

QVariant JunkCategoryListModel::data(const QModelIndex& index, int role) const {
  const JunkCategoryRow* row = rowAt(rows_, index);
  if (!row) return {};
  switch (role) {
    case CategoryIdRole:
      return row->key;
    case LabelRole:
      return row->label;
    case BytesRole:
      return row->bytes;
    case SizeTextRole:
      return row->sizeText;
    case FileCountRole:
      return row->fileCount;
    case SelectedRole:
      return row->selected;
    case ActiveRole:
      return row->active;
    case AccessibleLabelRole:
      return row->accessibleLabel;
    default:
      return {};
  }
}

QHash<int, QByteArray> JunkCategoryListModel::roleNames() const {
  return {{CategoryIdRole, "categoryId"}, {LabelRole, "label"},
          {BytesRole, "bytes"},           {SizeTextRole, "sizeText"},
          {FileCountRole, "fileCount"},   {SelectedRole, "selected"},
          {ActiveRole, "active"},         {AccessibleLabelRole, "accessibleLabel"}};
}

QString JunkCategoryListModel::headerText() const {
  const std::optional<ScanResult>& result = results_.state().result;
  if (!result) return {};
  return catalogue_().cleaner_categoriesTotal(static_cast<int>(result->categories.size()),
                                              formatBytes(result->totalBytes));
}

QString JunkCategoryListModel::selectAllText() const { return catalogue_().cleaner_selectAll(); }
QString JunkCategoryListModel::deselectAllText() const {
  return catalogue_().cleaner_deselectAll();
}
QString JunkCategoryListModel::selectedLabel() const { return catalogue_().cleaner_selected(); }
QString JunkCategoryListModel::selectedBytesText() const {
  return formatBytes(results_.selectedBytes());
}
QString JunkCategoryListModel::noResultsText() const { return catalogue_().cleaner_noResults(); }

void JunkCategoryListModel::selectAll() { results_.selectAll(); }

void JunkCategoryListModel::deselectAll() { results_.deselectAll(); }

void JunkCategoryListModel::toggleCategory(const QString& categoryId) {
  const std::optional<ScanCategory> category = categoryFromIdentifier(categoryId);
  const std::optional<ScanResult>& result = results_.state().result;
  if (!category || !result) return;
  const bool ticking = !results_.state().isCategorySelected(*category);
  results_.toggleCategory(*category);
  if (!ticking || *category != ScanCategory::downloads) return;
  const QSet<QString> hidden = filter_.hiddenKindIds();
  QStringList hiddenPaths;
  for (const CategoryResult& entry : results_.state().result->categories) {
    if (entry.category != ScanCategory::downloads) continue;
    for (const JunkFile& file : entry.files) {
      if (file.group && hidden.contains(*file.group)) hiddenPaths.append(file.path);
    }
  }
  if (!hiddenPaths.isEmpty()) results_.setFilesSelected(hiddenPaths, false);
}

void JunkCategoryListModel::activate(const QString& categoryId) { active_.selectId(categoryId); }

void JunkCategoryListModel::refresh() {
  const AppLocalizations& l10n = catalogue_();
  const ScanResultsState& state = results_.state();
  QList<JunkCategoryRow> rows;
  if (state.hasResults()) {
    QList<CategoryResult> ordered = state.result->categories;
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const CategoryResult& a, const CategoryResult& b) { return a.bytes > b.bytes; });
    for (const CategoryResult& entry : ordered) {
      JunkCategoryRow row;
      row.key = categoryIdentifier(entry.category);
      row.category = entry.category;
      row.label = ScanCategoryLabel::label(entry.category, l10n);
      row.bytes = entry.bytes;
      row.sizeText = formatBytes(entry.bytes);
      row.fileCount = static_cast<int>(entry.files.size());
      row.selected = state.isCategorySelected(entry.category);
      row.active = active_.state() == entry.category;
      row.accessibleLabel = row.label + QStringLiteral(", ") + row.sizeText + QStringLiteral(", ") +
                            (row.selected ? l10n.cleaner_selected() : l10n.cleaner_notSelected());
      rows.append(row);
    }
  }
  replaceRows(rows_, std::move(rows));
  emit changed();
}

}  // namespace zt::app::cleaner
