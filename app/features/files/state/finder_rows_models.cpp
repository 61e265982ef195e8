#include "features/files/state/finder_rows_models.h"

#include "features/files/models/large_file_list.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "theme/zm_glyph.h"

namespace zt::app::files {

namespace {

QString baseName(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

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

void DuplicateGroupsModel::update(const DuplicatesState& state, const AppLocalizations& l) {
  QList<DuplicateGroupRow> next;
  if (state.result) {
    for (const DuplicateGroupData& group : state.result->groups()) {
      DuplicateGroupRow row;
      row.key = group.hash();
      row.title =
          group.files().isEmpty() ? l.common_unknown() : baseName(group.files().first().path());
      row.size = formatBytes(saturatedToSigned(group.size()));
      row.copies = l.files_dupCopies(static_cast<int>(group.files().size())).toUpper();
      for (const DuplicateFileData& file : group.files()) {
        const bool selected = state.selectedPaths.contains(file.path());
        row.selectedCount += selected ? 1 : 0;
        const QString name = baseName(file.path());
        row.files.append(
            {file.path(), formatEpochDate(saturatedToSigned(file.modified()), QString()),
             file.keep(), selected, file.keep() ? l.files_dupRecommendedKeep(name) : name});
      }
      row.deleteLabel = l.files_dupDeleteCount(row.selectedCount);
      next.append(row);
    }
  }
  replaceRows(rows_, std::move(next));
}

QVariant DuplicateGroupsModel::data(const QModelIndex& index, int role) const {
  const DuplicateGroupRow* row = rowAt(rows_, index);
  if (!row) return {};
  switch (role) {
    case TitleRole:
      return row->title;
    case SizeRole:
      return row->size;
    case CopiesRole:
      return row->copies;
    case FilesRole:
      return QVariant::fromValue(row->files);
    case SelectedCountRole:
      return row->selectedCount;
    case DeleteLabelRole:
      return row->deleteLabel;
    case IndexRole:
      return index.row();
    default:
      return {};
  }
}

QHash<int, QByteArray> DuplicateGroupsModel::roleNames() const {
  return {{TitleRole, "title"},
          {SizeRole, "size"},
          {CopiesRole, "copies"},
          {FilesRole, "files"},
          {SelectedCountRole, "selectedCount"},
          {DeleteLabelRole, "deleteLabel"},
          {IndexRole, "groupIndex"}};
}

void LargeFileRowsModel::update(const LargeFilesState& state, const AppLocalizations& l,
                                const QString& platform) {
  QList<LargeFileRow> next;
  for (const LargeFileData& file : state.visible()) {
    LargeFileRow row;
    row.key = file.path();
    row.icon = fileClassGlyph(file.fileClass());
    row.name = file.name();
    row.shortPath = truncatePath(file.path());
    row.size = formatBytes(saturatedToSigned(file.size()));
    row.date = formatEpochDate(saturatedToSigned(file.modified()));
    row.stale = file.stale();
    row.busy = state.isDeleting(file.path());
    row.accessibleName = row.name + QStringLiteral(", ") + row.size;
    if (row.stale) row.accessibleName += QStringLiteral(", ") + l.files_stale().toLower();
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
    case AccessibleNameRole:
      return row->accessibleName;
    default:
      return {};
  }
}

QHash<int, QByteArray> LargeFileRowsModel::roleNames() const {
  return {{PathRole, "path"},           {IconRole, "icon"}, {NameRole, "name"},
          {ShortPathRole, "shortPath"}, {SizeRole, "size"}, {DateRole, "date"},
          {StaleRole, "stale"},         {BusyRole, "busy"}, {AccessibleNameRole, "accessibleName"}};
}

}  // namespace zt::app::files
