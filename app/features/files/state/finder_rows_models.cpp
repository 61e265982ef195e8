#include "features/files/state/finder_rows_models.h"

#include <algorithm>

#include "features/files/models/large_file_list.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/shown_name.h"
#include "theme/zm_glyph.h"

namespace zt::app::files {

namespace {

QString baseName(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

DuplicateListRow lineOf(const QString& key, DuplicateListRow::Kind kind, int group) {
  DuplicateListRow row;
  row.key = key;
  row.kind = kind;
  row.group = group;
  return row;
}

// The other names a hint spells out at most.
constexpr qsizetype kNamesInHint = 8;

// A file with other names: how many it has, and a hint that names those the search met and
// counts the rest.
void describeOtherNames(const LargeFileData& file, const AppLocalizations& l,
                        const QString& platform, LargeFileRow& row) {
  if (file.nameCount() <= 1) return;
  const quint64 others = file.nameCount() - 1;
  row.otherNames = l.files_otherNames(saturatedToInt(others));
  row.otherNamesTag = row.otherNames.toUpper();
  QStringList hint{l.files_otherNamesHint(platform)};
  const QStringList& met = file.otherNames();
  for (qsizetype i = 0; i < std::min<qsizetype>(met.size(), kNamesInHint); ++i)
    hint.append(oneLine(met.at(i)));
  if (met.size() > kNamesInHint) hint.append(QStringLiteral("…"));
  const auto listed = static_cast<quint64>(met.size());
  if (others > listed) hint.append(l.files_namesElsewhere(saturatedToInt(others - listed)));
  row.otherNamesHint = hint.join(QLatin1Char('\n'));
}

}  // namespace

int fileClassGlyph(int fileClass) {
  using namespace kit;
  switch (fileClass) {
    case 0:
      return ZmGlyph::FileText;
    case 1:
      return ZmGlyph::Image;
    case 2:
      return ZmGlyph::Monitor;
    case 3:
      return ZmGlyph::Volume2;
    case 4:
      return ZmGlyph::FileCode;
    case 5:
      return ZmGlyph::FileArchive;
    case 6:
      return ZmGlyph::AppWindow;
    case 7:
      return ZmGlyph::Settings;
    default:
      return ZmGlyph::File;
  }
}

void DuplicateRowsModel::update(const DuplicatesState& state, const AppLocalizations& l,
                                bool textsChanged) {
  if (textsChanged || state.result != result_) {
    rebuild(state, l);
  } else {
    followSelection(state.selectedPaths, l);
  }
}

void DuplicateRowsModel::rebuild(const DuplicatesState& state, const AppLocalizations& l) {
  result_ = state.result;
  QList<DuplicateListRow> next;
  if (result_) {
    const QList<DuplicateGroupData>& groups = result_->groups();
    for (int g = 0; g < groups.size(); ++g) {
      const DuplicateGroupData& group = groups.at(g);
      const QList<DuplicateFileData>& files = group.files();
      DuplicateListRow header = lineOf("h:" + group.hash(), DuplicateListRow::header, g);
      header.title = files.isEmpty() ? l.common_unknown() : oneLine(baseName(files.first().path()));
      header.size = formatBytes(saturatedToSigned(group.size()));
      header.copies = l.files_dupCopies(static_cast<int>(files.size())).toUpper();
      next.append(header);
      int selectedCount = 0;
      for (const DuplicateFileData& file : files) {
        DuplicateListRow row = lineOf("f:" + file.path(), DuplicateListRow::file, g);
        row.path = file.path();
        row.modified = saturatedToSigned(file.modified());
        row.keeper = file.keep();
        if (row.keeper)
          row.keeperName = l.files_dupRecommendedKeep(nameInSentence(baseName(row.path)));
        row.selected = state.selectedPaths.contains(row.path);
        selectedCount += row.selected ? 1 : 0;
        next.append(row);
      }
      DuplicateListRow footer = lineOf("e:" + group.hash(), DuplicateListRow::footer, g);
      footer.selectedCount = selectedCount;
      footer.deleteLabel = l.files_dupDeleteCount(selectedCount);
      next.append(footer);
    }
  }
  replaceRows(rows_, std::move(next));
}

void DuplicateRowsModel::followSelection(const PathSelection& selection,
                                         const AppLocalizations& l) {
  QList<int> changed;
  int selectedCount = 0;
  for (qsizetype i = 0; i < rows_.size(); ++i) {
    DuplicateListRow& row = rows_[i];
    if (row.kind == DuplicateListRow::header) {
      selectedCount = 0;
    } else if (row.kind == DuplicateListRow::file) {
      const bool selected = selection.contains(row.path);
      selectedCount += selected ? 1 : 0;
      if (selected != row.selected) {
        row.selected = selected;
        changed.append(static_cast<int>(i));
      }
    } else if (row.selectedCount != selectedCount) {
      row.selectedCount = selectedCount;
      row.deleteLabel = l.files_dupDeleteCount(selectedCount);
      changed.append(static_cast<int>(i));
    }
  }
  // One signal for each run of neighbouring lines.
  for (qsizetype i = 0; i < changed.size();) {
    qsizetype j = i;
    while (j + 1 < changed.size() && changed[j + 1] == changed[j] + 1) ++j;
    emit dataChanged(index(changed[i]), index(changed[j]));
    i = j + 1;
  }
}

QVariant DuplicateRowsModel::data(const QModelIndex& index, int role) const {
  const DuplicateListRow* row = rowAt(rows_, index);
  if (!row) return {};
  switch (role) {
    case KindRole:
      return static_cast<int>(row->kind);
    case GroupRole:
      return row->group;
    case TitleRole:
      return row->title;
    case SizeRole:
      return row->size;
    case CopiesRole:
      return row->copies;
    case PathRole:
      return row->path;
    case ShownPathRole:
      return oneLine(row->path);
    case DateRole:
      return row->kind == DuplicateListRow::file ? formatEpochDate(row->modified, QString())
                                                 : QString();
    case KeeperRole:
      return row->keeper;
    case SelectedRole:
      return row->selected;
    case AccessibleNameRole:
      return row->keeper ? row->keeperName : oneLine(baseName(row->path));
    case SelectedCountRole:
      return row->selectedCount;
    case DeleteLabelRole:
      return row->deleteLabel;
    default:
      return {};
  }
}

QHash<int, QByteArray> DuplicateRowsModel::roleNames() const {
  return {{KindRole, "kind"},
          {GroupRole, "group"},
          {TitleRole, "title"},
          {SizeRole, "size"},
          {CopiesRole, "copies"},
          {PathRole, "path"},
          {ShownPathRole, "shownPath"},
          {DateRole, "date"},
          {KeeperRole, "keeper"},
          {SelectedRole, "selected"},
          {AccessibleNameRole, "accessibleName"},
          {SelectedCountRole, "selectedCount"},
          {DeleteLabelRole, "deleteLabel"}};
}

void LargeFileRowsModel::update(const LargeFilesState& state, const AppLocalizations& l,
                                const QString& platform) {
  QList<LargeFileRow> next;
  for (const LargeFileData& file : state.visible()) {
    LargeFileRow row;
    row.key = file.path();
    row.icon = fileClassGlyph(file.fileClass());
    row.name = oneLine(file.name());
    row.shortPath = oneLine(truncatePath(file.path()));
    row.size = formatBytes(saturatedToSigned(file.size()));
    row.date = formatEpochDate(saturatedToSigned(file.modified()));
    row.stale = file.stale();
    row.busy = state.isDeleting(file.path());
    describeOtherNames(file, l, platform, row);
    row.accessibleName = row.name + QStringLiteral(", ") + row.size;
    if (row.stale) row.accessibleName += QStringLiteral(", ") + l.files_stale().toLower();
    if (!row.otherNames.isEmpty()) row.accessibleName += QStringLiteral(", ") + row.otherNames;
    if (row.busy) row.accessibleName += QStringLiteral(", ") + l.files_movingToTrash(platform);
    next.append(row);
  }
  replaceRows(rows_, std::move(next));
}

QVariant LargeFileRowsModel::data(const QModelIndex& index, int role) const {
  const LargeFileRow* row = rowAt(rows_, index);
  if (!row) return {};
  switch (role) {
    case PathRole:
      return row->key;
    case IconRole:
      return row->icon;
    case NameRole:
      return row->name;
    case ShortPathRole:
      return row->shortPath;
    case SizeRole:
      return row->size;
    case DateRole:
      return row->date;
    case StaleRole:
      return row->stale;
    case BusyRole:
      return row->busy;
    case OtherNamesTagRole:
      return row->otherNamesTag;
    case OtherNamesHintRole:
      return row->otherNamesHint;
    case AccessibleNameRole:
      return row->accessibleName;
    default:
      return {};
  }
}

QHash<int, QByteArray> LargeFileRowsModel::roleNames() const {
  return {{PathRole, "path"},
          {IconRole, "icon"},
          {NameRole, "name"},
          {ShortPathRole, "shortPath"},
          {SizeRole, "size"},
          {DateRole, "date"},
          {StaleRole, "stale"},
          {BusyRole, "busy"},
          {OtherNamesTagRole, "otherNamesTag"},
          {OtherNamesHintRole, "otherNamesHint"},
          {AccessibleNameRole, "accessibleName"}};
}

void ShredderRowsModel::update(const ShredderState& state) {
  QList<ShredderListRow> next;
  next.reserve(state.selectedFiles.size());
  for (const ShredderFile& file : state.selectedFiles) {
    next.append({file.path, oneLine(file.name), formatBytes(file.sizeBytes)});
  }
  replaceRows(rows_, std::move(next));
}

QVariant ShredderRowsModel::data(const QModelIndex& index, int role) const {
  const ShredderListRow* row = rowAt(rows_, index);
  if (!row) return {};
  switch (role) {
    case PathRole:
      return row->key;
    case NameRole:
      return row->name;
    case ShownPathRole:
      return oneLine(row->key);
    case SizeRole:
      return row->size;
    default:
      return {};
  }
}

QHash<int, QByteArray> ShredderRowsModel::roleNames() const {
  return {{PathRole, "path"}, {NameRole, "name"}, {ShownPathRole, "shownPath"}, {SizeRole, "size"}};
}

}  // namespace zt::app::files
