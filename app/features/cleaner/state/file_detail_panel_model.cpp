#include "features/cleaner/state/file_detail_panel_model.h"

#include <algorithm>

#include "features/cleaner/models/download_kind.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "theme/zm_glyph.h"

namespace zt::app::cleaner {

namespace {

QHash<int, QByteArray> fileRoleNames() {
  return {{kPathRole, "path"},         {kNameRole, "name"},         {kSizeRole, "size"},
          {kSizeTextRole, "sizeText"}, {kModifiedRole, "modified"}, {kAgeTextRole, "ageText"},
          {kRiskRole, "risk"},         {kGlyphRole, "glyph"},       {kSelectedRole, "selected"},
          {kNestedRole, "nested"}};
}

QVariant fileData(const JunkFileRow& row, int role) {
  switch (role) {
    case kPathRole:
      return row.path;
    case kNameRole:
      return row.name;
    case kSizeRole:
      return row.size;
    case kSizeTextRole:
      return row.sizeText;
    case kModifiedRole:
      return row.modified;
    case kAgeTextRole:
      return row.ageText;
    case kRiskRole:
      return row.risk;
    case kGlyphRole:
      return row.glyph;
    case kSelectedRole:
      return row.selected;
    case kNestedRole:
      return row.nested;
    default:
      return {};
  }
}

const CategoryResult* entryOf(const ScanResult& result, ScanCategory category) {
  for (const CategoryResult& entry : result.categories) {
    if (entry.category == category) return &entry;
  }
  return nullptr;
}

}  // namespace

QVariant JunkFileListModel::data(const QModelIndex& index, int role) const {
  const JunkFileRow* row = rowAt(rows_, index);
  return row ? fileData(*row, role) : QVariant();
}

QHash<int, QByteArray> JunkFileListModel::roleNames() const { return fileRoleNames(); }

FileDetailPanelModel::FileDetailPanelModel(ScanResultsNotifier& results,
                                           SelectedCategoryNotifier& selected,
                                           DownloadFilterNotifier& filter,
                                           CatalogueSource catalogue, Clock clock, QObject* parent)
    : KeyedListModel(parent),
      results_(results),
      selected_(selected),
      filter_(filter),
      catalogue_(catalogue ? std::move(catalogue) : currentCatalogue()),
      clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); })) {
  if (!catalogue) followLanguageChanges(this, [this] { refresh(); });
  connect(&results_, &ScanResultsNotifier::stateChanged, this, &FileDetailPanelModel::refresh);
  connect(&selected_, &SelectedCategoryNotifier::stateChanged, this,
          &FileDetailPanelModel::refresh);
  connect(&filter_, &DownloadFilterNotifier::stateChanged, this, &FileDetailPanelModel::refresh);
  refresh();
}

QVariant FileDetailPanelModel::data(const QModelIndex& index, int role) const {
  const FileDetailRow* row = rowAt(rows_, index);
  if (!row) return {};
  switch (role) {
    case KindRole:
      return row->kind;
    case GroupLabelRole:
      return row->groupLabel;
    case FileCountRole:
      return row->fileCount;
    case TotalBytesRole:
      return row->totalBytes;
    case TotalTextRole:
      return row->totalText;
    case ExpandedRole:
      return row->expanded;
    case CheckStateRole:
      return row->checkState;
    case WarningTextRole:
      return row->warningText;
    case FilesModelRole:
      return QVariant::fromValue<QObject*>(row->filesModel);
    case kRiskRole:
      if (row->kind == QLatin1String("group")) return row->risk;
      break;
    case kGlyphRole:
      if (row->kind == QLatin1String("group")) return row->glyph;
      break;
    default:
      break;
  }
  return fileData(row->file, role);
}

QHash<int, QByteArray> FileDetailPanelModel::roleNames() const {
  QHash<int, QByteArray> names = fileRoleNames();
  names.insert({{KindRole, "kind"},
                {GroupLabelRole, "groupLabel"},
                {FileCountRole, "fileCount"},
                {TotalBytesRole, "totalBytes"},
                {TotalTextRole, "totalText"},
                {ExpandedRole, "expanded"},
                {CheckStateRole, "checkState"},
                {WarningTextRole, "warningText"},
                {FilesModelRole, "filesModel"}});
  return names;
}

QString FileDetailPanelModel::placeholderText() const {
  return catalogue_().cleaner_selectCategory();
}

QString FileDetailPanelModel::categoryId() const {
  return category_ ? categoryIdentifier(*category_) : QString();
}

QString FileDetailPanelModel::categoryLabel() const {
  return category_ ? ScanCategoryLabel::label(*category_, catalogue_()) : QString();
}

QString FileDetailPanelModel::countsText() const {
  if (!category_) return {};
  const AppLocalizations& l10n = catalogue_();
  // Items, not files: a folder is one.
  QString text = l10n.cleaner_itemCount(shownCount_);
  if (hiddenCount_ > 0)
    text += QStringLiteral(" · ") + l10n.cleaner_downloadsHiddenByFilters(hiddenCount_);
  return text;
}

QString FileDetailPanelModel::hiddenText() const {
  return catalogue_().cleaner_downloadsHiddenByFilters(hiddenCount_);
}

QString FileDetailPanelModel::showAllText() const {
  return catalogue_().cleaner_downloadsShowAll();
}

QString FileDetailPanelModel::expandAnywayText() const {
  return catalogue_().common_largeListExpandAnyway();
}

int FileDetailPanelModel::sortIcon() const {
  return sort_.reversed ? kit::ZmGlyph::ArrowUpNarrowWide : kit::ZmGlyph::ArrowDownWideNarrow;
}

QString FileDetailPanelModel::sortOrder() const {
  switch (sort_.order()) {
    case SortOrder::largestFirst:
      return QStringLiteral("largestFirst");
    case SortOrder::smallestFirst:
      return QStringLiteral("smallestFirst");
    case SortOrder::oldestFirst:
      return QStringLiteral("oldestFirst");
    case SortOrder::newestFirst:
      return QStringLiteral("newestFirst");
  }
  return {};
}

QString FileDetailPanelModel::sortOrderLabel() const {
  return cleaner::sortOrderLabel(sort_.order(), catalogue_());
}

QString FileDetailPanelModel::sizeChipLabel() const {
  return fileSortModeLabel(FileSortMode::size, catalogue_());
}

QString FileDetailPanelModel::ageChipLabel() const {
  return fileSortModeLabel(FileSortMode::age, catalogue_());
}

QString FileDetailPanelModel::sizeChipTooltip() const {
  return sortChipTooltip(FileSortMode::size, sort_, catalogue_());
}

QString FileDetailPanelModel::ageChipTooltip() const {
  return sortChipTooltip(FileSortMode::age, sort_, catalogue_());
}

void FileDetailPanelModel::tapSortChip(const QString& mode) {
  const std::optional<FileSortMode> chip = fileSortModeFromName(mode);
  if (!chip) return;
  sort_ = sort_.tapped(*chip);
  refresh();
}

void FileDetailPanelModel::toggleGroupExpanded(const QString& label) {
  if (!expanded_.remove(label)) expanded_.insert(label);
  refresh();
}

void FileDetailPanelModel::toggleGroupSelection(const QString& label) {
  const QStringList paths = groupPaths_.value(label);
  if (paths.isEmpty()) return;
  const ScanResultsState& state = results_.state();
  const bool allSelected = std::all_of(
      paths.begin(), paths.end(), [&state](const QString& p) { return state.isFileSelected(p); });
  results_.setFilesSelected(paths, !allSelected);
}

void FileDetailPanelModel::toggleFileSelected(const QString& path) {
  results_.setFilesSelected({path}, !results_.state().isFileSelected(path));
}

void FileDetailPanelModel::expandAnyway(const QString& label) {
  shownAnyway_.insert(label);
  refresh();
}

void FileDetailPanelModel::showAllKinds() { filter_.reset(); }

void FileDetailPanelModel::resetViewState() {
  sort_ = FileSort{};
  expanded_.clear();
  shownAnyway_.clear();
  refresh();
}

QList<FileDetailPanelModel::Group> FileDetailPanelModel::groupsOf(
    const QList<JunkFile>& shown, const AppLocalizations& l10n) const {
  QList<Group> groups;
  QHash<QString, qsizetype> indexOf;
  for (const JunkFile& file : shown) {
    const std::optional<DownloadKind> kind =
        isDownloads() ? downloadKindFromId(file.group) : std::nullopt;
    const QString label = kind ? downloadKindLabel(*kind, l10n) : file.descriptionText(l10n);
    auto found = indexOf.constFind(label);
    if (found == indexOf.constEnd()) {
      found = indexOf.insert(label, groups.size());
      groups.append(Group{label, {}, 0});
    }
    Group& group = groups[*found];
    group.files.append(file);
    group.bytes += file.size;
  }
  for (Group& group : groups) sortFiles(group.files, sort_.mode, sort_.reversed);
  std::stable_sort(groups.begin(), groups.end(),
                   [](const Group& a, const Group& b) { return a.bytes > b.bytes; });
  return groups;
}

QList<FileDetailRow> FileDetailPanelModel::groupRows(const QList<Group>& groups,
                                                     const AppLocalizations& l10n,
                                                     const QDateTime& now) {
  const ScanResultsState& state = results_.state();
  QList<FileDetailRow> rows;
  QSet<QString> usedLongGroups;
  for (const Group& group : groups) {
    FileDetailRow header;
    header.key = QStringLiteral("g:") + group.label;
    header.kind = QStringLiteral("group");
    header.groupLabel = group.label;
    header.fileCount = static_cast<int>(group.files.size());
    header.totalBytes = group.bytes;
    header.totalText = formatBytes(group.bytes);
    header.expanded = expanded_.contains(group.label);
    const auto selectedCount =
        std::count_if(group.files.begin(), group.files.end(),
                      [&state](const JunkFile& f) { return state.isFileSelected(f.path); });
    header.checkState = selectedCount == group.files.size() ? Qt::Checked
                        : selectedCount > 0                 ? Qt::PartiallyChecked
                                                            : Qt::Unchecked;
    header.risk = deletionRiskName(group.files.first().risk);
    header.glyph = riskGlyphName(group.files.first().risk);
    rows.append(header);
    if (!header.expanded) continue;

    QList<JunkFileRow> nested;
    nested.reserve(group.files.size());
    for (const JunkFile& file : group.files) {
      nested.append(junkFileRow(file, true, state.isFileSelected(file.path), l10n, now));
    }
    if (group.files.size() <= kLongGroupLimit) {
      for (JunkFileRow& file : nested) {
        FileDetailRow row;
        row.key = QStringLiteral("n:") + file.path;
        row.kind = QStringLiteral("nestedFile");
        row.groupLabel = group.label;
        row.file = std::move(file);
        rows.append(row);
      }
      continue;
    }
    FileDetailRow tail;
    tail.groupLabel = group.label;
    tail.fileCount = header.fileCount;
    if (!shownAnyway_.contains(group.label)) {
      tail.key = QStringLiteral("w:") + group.label;
      tail.kind = QStringLiteral("longListWarning");
      tail.warningText = l10n.common_largeListWarning(header.fileCount);
    } else {
      tail.key = QStringLiteral("l:") + group.label;
      tail.kind = QStringLiteral("longGroupFiles");
      tail.filesModel = longGroupModel(group.label);
      tail.filesModel->setRows(std::move(nested));
      usedLongGroups.insert(group.label);
    }
    rows.append(tail);
  }
  releaseLongGroupsBut(usedLongGroups);
  return rows;
}

void FileDetailPanelModel::releaseLongGroupsBut(const QSet<QString>& kept) {
  for (auto it = longGroups_.begin(); it != longGroups_.end();) {
    if (kept.contains(it.key())) {
      ++it;
    } else {
      it.value()->deleteLater();
      it = longGroups_.erase(it);
    }
  }
}

JunkFileListModel* FileDetailPanelModel::longGroupModel(const QString& label) {
  JunkFileListModel*& model = longGroups_[label];
  if (!model) model = new JunkFileListModel(this);
  return model;
}

void FileDetailPanelModel::refresh() {
  const AppLocalizations& l10n = catalogue_();
  const QDateTime now = clock_();
  const ScanResultsState& state = results_.state();
  const std::optional<ScanCategory> active = selected_.state();
  const CategoryResult* entry = nullptr;
  if (!active || !state.hasResults()) {
    view_ = QStringLiteral("placeholder");
  } else {
    entry = entryOf(*state.result, *active);
    view_ = entry ? QStringLiteral("category") : QStringLiteral("empty");
  }
  category_ = entry ? active : std::nullopt;
  groupPaths_.clear();
  notes_.clear();
  QList<FileDetailRow> rows;
  if (!entry) {
    grouped_ = false;
    shownCount_ = hiddenCount_ = 0;
    releaseLongGroupsBut({});
    replaceRows(rows_, {});
    emit changed();
    return;
  }

  const QList<JunkFile> shown =
      isDownloads() ? applyDownloadFilter(entry->files, filter_.state()) : entry->files;
  shownCount_ = static_cast<int>(shown.size());
  hiddenCount_ = static_cast<int>(entry->files.size() - shown.size());
  const QList<Group> groups = groupsOf(shown, l10n);
  for (const Group& group : groups) {
    QStringList& paths = groupPaths_[group.label];
    for (const JunkFile& file : group.files) paths.append(file.path);
  }
  grouped_ = groups.size() >= 2 && shown.size() > kFlatListLimit;
  if (grouped_) {
    rows = groupRows(groups, l10n, now);
  } else {
    releaseLongGroupsBut({});
    QList<JunkFile> flat = shown;
    sortFiles(flat, sort_.mode, sort_.reversed);
    QHash<QString, int> described;
    for (const JunkFile& file : flat) {
      FileDetailRow row;
      row.key = QStringLiteral("f:") + file.path;
      row.kind = QStringLiteral("file");
      row.file = junkFileRow(file, false, state.isFileSelected(file.path), l10n, now);
      ++described[row.file.name];
      rows.append(row);
    }
    // Rows that one description would name alike (the files of one cloud client's cache)
    // are told apart by their file names.
    for (FileDetailRow& row : rows) {
      if (described.value(row.file.name) > 1) {
        row.file.name += QStringLiteral(" · ") + oneLine(fileName(row.file.path));
      }
    }
  }
  for (const JunkNote& note : entry->notes) {
    notes_.append(JunkNoteLine{note.descriptionText(l10n),
                               note.bytes > 0 ? formatBytes(note.bytes) : QString()});
  }
  replaceRows(rows_, std::move(rows));
  emit changed();
}

}  // namespace zt::app::cleaner
