#pragma once

#include <QString>

namespace zt::app::apps {

// The desktop actions of the page: opening and revealing files, the clipboard and the
// Full Disk Access pane. Failures are ignored. Tests hand in a recorder.
class AppsDesktop {
 public:
  virtual ~AppsDesktop() = default;
  virtual void open(const QString& path) = 0;
  virtual void reveal(const QString& path) = 0;
  virtual void copy(const QString& text) = 0;
  virtual void openFullDiskAccess() = 0;
};

class SystemAppsDesktop final : public AppsDesktop {
 public:
  void open(const QString& path) override;
  void reveal(const QString& path) override;
  void copy(const QString& text) override;
  void openFullDiskAccess() override;
};

}  // namespace zt::app::apps
