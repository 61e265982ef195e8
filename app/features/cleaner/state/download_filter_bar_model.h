#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>

#include "features/cleaner/state/download_filter_notifier.h"
#include "features/cleaner/state/downloads_old_days_notifier.h"
#include "features/cleaner/state/scan_notifier.h"
#include "features/cleaner/state/scan_results_notifier.h"
#include "l10n/catalogue_source.h"
#include "shared/utils/keyed_list_model.h"

namespace zt::app::cleaner {

// One kind chip of the downloads filter bar.
struct DownloadKindChip {
  QString key;  // the kind's id
  QString label;
  QString description;  // the chip's tooltip
  int count = 0;
  qint64 bytes = 0;
  QString countText;      // "0", or the count, " · " and the size
  bool hasFiles = false;  // a kind without files is a disabled chip
  bool chosen = false;    // drawn as chosen: it has files and is shown
};

// One choice of the minimum-age selector.
struct DownloadAgeOption {
  Q_GADGET
  QML_VALUE_TYPE(downloadAgeOption)
  // The minimum age in days; 0 for any age.
  Q_PROPERTY(int value MEMBER value)
  Q_PROPERTY(QString label MEMBER label)

 public:
  int value = 0;
  QString label;
  bool operator==(const DownloadAgeOption&) const = default;
};

// The filter bar above the downloads files: one chip per download kind (in kind order)
// counted over all files of the downloads category, "Show all" while some kind is off,
// and the minimum-age selector, whose change stores the age and rescans the downloads.
class DownloadFilterBarModel : public zt::app::KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the Junk tab")
  // "Filters".
  Q_PROPERTY(QString titleText READ titleText NOTIFY changed)
  // "Show all" shows while fewer than all six kinds are shown.
  Q_PROPERTY(bool showAllVisible READ showAllVisible NOTIFY changed)
  Q_PROPERTY(QString showAllText READ showAllText NOTIFY changed)
  // "Older than" with its tooltip.
  Q_PROPERTY(QString olderThanLabel READ olderThanLabel NOTIFY changed)
  Q_PROPERTY(QString olderThanHint READ olderThanHint NOTIFY changed)
  // The dropdown's choices, in order 0, 1, 7, 30, 90 days.
  Q_PROPERTY(QList<zt::app::cleaner::DownloadAgeOption> olderThanOptions READ olderThanOptions
                 NOTIFY changed)
  // The choice shown: the stored days when they are a choice, else 7.
  Q_PROPERTY(int olderThanValue READ olderThanValue NOTIFY changed)
  // The selector is off while a junk scan runs.
  Q_PROPERTY(bool olderThanEnabled READ olderThanEnabled NOTIFY changed)

 public:
  static constexpr std::array<int, 5> kAgeChoices{0, 1, 7, 30, 90};

  enum Role {
    KindIdRole = Qt::UserRole + 1,
    LabelRole,
    DescriptionRole,
    CountRole,
    BytesRole,
    CountTextRole,
    HasFilesRole,
    ChosenRole,
  };

  DownloadFilterBarModel(ScanResultsNotifier& results, DownloadFilterNotifier& filter,
                         DownloadsOldDaysNotifier& oldDays, ScanNotifier& scan,
                         CatalogueSource catalogue = {}, QObject* parent = nullptr);

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int rowCount(const QModelIndex& parent = {}) const override {
    return countOf(rows_.size(), parent);
  }
  const QList<DownloadKindChip>& rows() const { return rows_; }

  QString titleText() const;
  bool showAllVisible() const { return !filter_.allEnabled(); }
  QString showAllText() const;
  QString olderThanLabel() const;
  QString olderThanHint() const;
  QList<DownloadAgeOption> olderThanOptions() const;
  int olderThanValue() const;
  bool olderThanEnabled() const { return !scan_.scanning(); }

  // A tap on a chip with files.
  Q_INVOKABLE void toggle(const QString& kindId);
  Q_INVOKABLE void showAll();
  // The user picked an age: a different one is stored, then the downloads are rescanned.
  Q_INVOKABLE void chooseOlderThan(int days);
  Q_INVOKABLE void refresh();

 signals:
  void changed();

 private:
  QList<DownloadKindChip> rows_;
  ScanResultsNotifier& results_;
  DownloadFilterNotifier& filter_;
  DownloadsOldDaysNotifier& oldDays_;
  ScanNotifier& scan_;
  CatalogueSource catalogue_;
};

}  // namespace zt::app::cleaner
