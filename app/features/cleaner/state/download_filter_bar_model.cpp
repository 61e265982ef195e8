#include "features/cleaner/state/download_filter_bar_model.h"

#include <algorithm>

#include "core/shell/services/tarvo_platform.h"
#include "l10n/app_localizations.h"

namespace zt::app::cleaner {

DownloadFilterBarModel::DownloadFilterBarModel(ScanResultsNotifier& results,
                                               DownloadFilterNotifier& filter,
                                               DownloadsOldDaysNotifier& oldDays,
                                               ScanNotifier& scan, CatalogueSource catalogue,
                                               QObject* parent)
    : KeyedListModel(parent),
      results_(results),
      filter_(filter),
      oldDays_(oldDays),
      scan_(scan),
      catalogue_(catalogue ? std::move(catalogue) : currentCatalogue()) {
  if (!catalogue) followLanguageChanges(this, [this] { refresh(); });
  connect(&results_, &ScanResultsNotifier::stateChanged, this, &DownloadFilterBarModel::refresh);
  connect(&filter_, &DownloadFilterNotifier::stateChanged, this, &DownloadFilterBarModel::refresh);
  connect(&oldDays_, &DownloadsOldDaysNotifier::stateChanged, this,
          &DownloadFilterBarModel::changed);
  connect(&scan_, &ScanNotifier::stateChanged, this, &DownloadFilterBarModel::changed);
  refresh();
}

QVariant DownloadFilterBarModel::data(const QModelIndex& index, int role) const {
  const DownloadKindChip* chip = rowAt(rows_, index);
  if (!chip) return {};
  switch (role) {
    case KindIdRole:
      return chip->key;
    case LabelRole:
      return chip->label;
    case DescriptionRole:
      return chip->description;
    case CountRole:
      return chip->count;
    case BytesRole:
      return chip->bytes;
    case CountTextRole:
      return chip->countText;
    case HasFilesRole:
      return chip->hasFiles;
    case ChosenRole:
      return chip->chosen;
    default:
      return {};
  }
}

QHash<int, QByteArray> DownloadFilterBarModel::roleNames() const {
  return {{KindIdRole, "kindId"},     {LabelRole, "label"},  {DescriptionRole, "description"},
          {CountRole, "count"},       {BytesRole, "bytes"},  {CountTextRole, "countText"},
          {HasFilesRole, "hasFiles"}, {ChosenRole, "chosen"}};
}

QString DownloadFilterBarModel::titleText() const {
  return catalogue_().cleaner_downloadsFilters();
}
QString DownloadFilterBarModel::showAllText() const {
  return catalogue_().cleaner_downloadsShowAll();
}
QString DownloadFilterBarModel::olderThanLabel() const {
  return catalogue_().cleaner_downloadsOlderThan();
}
QString DownloadFilterBarModel::olderThanHint() const {
  return catalogue_().cleaner_downloadsOlderThanHint();
}

QList<DownloadAgeOption> DownloadFilterBarModel::olderThanOptions() const {
  const AppLocalizations& l10n = catalogue_();
  QList<DownloadAgeOption> options;
  for (const int days : kAgeChoices) {
    const QString label =
        days == 0 ? l10n.cleaner_downloadsAnyAge() : l10n.cleaner_downloadsOlderThanDays(days);
    options.append(DownloadAgeOption{days, label});
  }
  return options;
}

int DownloadFilterBarModel::olderThanValue() const {
  const int days = oldDays_.days();
  return std::find(kAgeChoices.begin(), kAgeChoices.end(), days) != kAgeChoices.end() ? days : 7;
}

void DownloadFilterBarModel::toggle(const QString& kindId) { filter_.toggleKind(kindId); }

void DownloadFilterBarModel::showAll() { filter_.reset(); }

void DownloadFilterBarModel::chooseOlderThan(int days) {
  if (!oldDays_.set(days)) return;
  scan_.rescanCategories({ScanCategory::downloads}, true);
}

void DownloadFilterBarModel::refresh() {
  const AppLocalizations& l10n = catalogue_();
  std::array<int, kDownloadKinds.size()> counts{};
  std::array<qint64, kDownloadKinds.size()> bytes{};
  if (const std::optional<ScanResult>& result = results_.state().result) {
    for (const CategoryResult& entry : result->categories) {
      if (entry.category != ScanCategory::downloads) continue;
      for (const JunkFile& file : entry.files) {
        const std::optional<DownloadKind> kind = downloadKindFromId(file.group);
        if (!kind) continue;
        ++counts[static_cast<size_t>(*kind)];
        bytes[static_cast<size_t>(*kind)] += file.size;
      }
    }
  }
  QList<DownloadKindChip> chips;
  for (const DownloadKind kind : kDownloadKinds) {
    const auto at = static_cast<size_t>(kind);
    DownloadKindChip chip;
    chip.key = downloadKindId(kind);
    chip.label = downloadKindLabel(kind, l10n);
    chip.description = downloadKindDescription(kind, l10n, platformName());
    chip.count = counts[at];
    chip.bytes = bytes[at];
    chip.hasFiles = chip.count > 0;
    chip.chosen = chip.hasFiles && filter_.state().contains(kind);
    chip.countText = chip.hasFiles ? QString::number(chip.count) + QStringLiteral(" · ") +
                                         formatBytes(chip.bytes)
                                   : QStringLiteral("0");
    chips.append(chip);
  }
  replaceRows(rows_, std::move(chips));
  emit changed();
}

}  // namespace zt::app::cleaner
