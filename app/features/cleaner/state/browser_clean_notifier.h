#pragma once

#include <QFuture>
#include <QObject>
#include <functional>
#include <memory>

#include "core/bridge/bridge_service.h"
#include "features/cleaner/state/browser_clean_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::cleaner {

// Scans the browsers' data and cleans the selected kinds through the core. The data of a
// browser that runs is never touched: all of it when its process is listed, the profiles
// whose lock it holds otherwise; and when the running browsers cannot be told, nothing is
// cleaned at all.
class BrowserCleanNotifier : public QObject {
  Q_OBJECT

 public:
  struct Services {
    std::function<QFuture<BrowserScanResult>()> scanData;
    // The names of the running processes; fails when they cannot be read.
    std::function<QFuture<QStringList>()> processNames;
    // The folders whose profile lock a running browser holds.
    std::function<QStringList()> foldersInUse;
    std::function<QFuture<CleanResultData>(CleanRequest)> cleanFiles;
    std::function<bool()> deleteToTrash;
    // The core's paths for one item; throws when a folder cannot be listed.
    std::function<QStringList(const QStringList&)> cleanPaths;
  };

  explicit BrowserCleanNotifier(Services services, QObject* parent = nullptr);
  ~BrowserCleanNotifier() override;

  const BrowserCleanState& state() const { return state_; }

  void scan();
  void toggleItem(const QString& key);
  void toggleAllForBrowser(BrowserKind browser);
  void selectAll();
  void deselectAll();
  QFuture<void> cleanSelected();
  // Reads again which browsers are open (a browser may have started since the scan), so that
  // what a clean would take is told before it starts. Unknown processes change nothing.
  QFuture<void> refreshInUse();

 signals:
  void stateChanged();

 private:
  void publish(BrowserCleanState state);
  LoopTask<> rescan();
  LoopTask<> cleanFlow();
  LoopTask<> readInUse();
  // The running processes' names; the text of why there are none when the list failed
  // or came back empty.
  LoopTask<std::pair<QStringList, QString>> processNames();

  Services services_;
  BrowserCleanState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::cleaner
