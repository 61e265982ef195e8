#pragma once

#include <QFuture>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

namespace zt::app::apps {

// Turns an application bundle's icon into a PNG of at most 128 pixels that the views can
// draw, and remembers the answer for the run (at most 2000 bundles, oldest dropped first).
// A Linux desktop entry's Icon is looked up in the icon theme, then among the unthemed
// pixmaps of the data folders; an absolute path is taken as it is.
// The PNGs live in a folder of the user's own cache, readable by the user alone, named by
// the SHA-256 of the bundle path, and are reused by later runs. Never fails: every failure
// is answered, and remembered, as no icon.
class AppIconService {
 public:
  static constexpr int kCacheLimit = 2000;

  AppIconService(std::shared_ptr<ProgramRunner> runner, QString iconFolder);

  // The folder in the user's cache that production uses.
  static QString defaultIconFolder();

  QFuture<std::optional<QString>> getIconPath(const QString& bundlePath);
  // The file an icon of this bundle is kept in.
  QString targetFor(const QString& bundlePath) const;

 private:
  LoopTask<std::optional<QString>> lookUp(QString bundlePath);
  QFuture<std::optional<QString>> convert(QString icon, QString target);
  std::optional<QString> renderEntryIcon(const QString& entryPath, const QString& target) const;
  std::optional<QString> remember(const QString& bundlePath, std::optional<QString> icon);
  bool prepareFolder() const;

  std::shared_ptr<ProgramRunner> runner_;
  QString folder_;
  QHash<QString, std::optional<QString>> cache_;
  QStringList insertionOrder_;
};

}  // namespace zt::app::apps
