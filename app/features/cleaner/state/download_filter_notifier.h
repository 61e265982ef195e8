#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QSet>

#include "features/cleaner/models/download_kind.h"
#include "features/cleaner/state/scan_results_notifier.h"

namespace zt::app::cleaner {

// The download kinds the user wants to see in the downloads category. In memory only,
// all six at first; a new scan leaves it as it is. Switching a kind off deselects its
// files, so a clean never removes what the user no longer sees.
class DownloadFilterNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("shared by the cleaner page; handed in from C++")
  // Ids of the shown kinds, in kind order.
  Q_PROPERTY(QStringList enabledKinds READ enabledKindIds NOTIFY stateChanged)
  // All six kinds are shown.
  Q_PROPERTY(bool allEnabled READ allEnabled NOTIFY stateChanged)

 public:
  // Tells `results` which download kinds are hidden, for its default selection and Select
  // All, for as long as this filter lives.
  explicit DownloadFilterNotifier(ScanResultsNotifier& results, QObject* parent = nullptr);
  ~DownloadFilterNotifier() override;

  const DownloadKindSet& state() const { return state_; }
  QStringList enabledKindIds() const;
  bool allEnabled() const { return state_.size() == kDownloadKinds.size(); }
  // Ids of the switched-off kinds, which selecting by default or all leaves out.
  QSet<QString> hiddenKindIds() const;

  void toggle(DownloadKind kind);
  void setEnabled(DownloadKind kind, bool enabled);
  // Shows every kind again without touching the selection.
  DownloadKindSet reset();

  // The same by kind id; unknown ids do nothing.
  Q_INVOKABLE void toggleKind(const QString& id);
  Q_INVOKABLE bool isKindEnabled(const QString& id) const;
  Q_INVOKABLE void showAll() { reset(); }

 signals:
  void stateChanged();

 private:
  ScanResultsNotifier& results_;
  DownloadKindSet state_ = allDownloadKinds();
};

}  // namespace zt::app::cleaner
