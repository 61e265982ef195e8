#pragma once

#include "features/files/services/files_feedback.h"

namespace zt::app {
class NotificationService;
namespace records {
class ActivityNotifier;
class MissionRecordNotifier;
}  // namespace records
}  // namespace zt::app

namespace zt::app::files {

// The file tools' feedback through the application's shared services and the desktop.
class ShellFilesFeedback : public FilesFeedback {
 public:
  struct Services {
    NotificationService& notifications;
    records::ActivityNotifier& activity;
    records::MissionRecordNotifier& missionRecord;
  };
  explicit ShellFilesFeedback(Services services) : services_(services) {}

  void recordDuplicatesRemoved(qint64 count, qint64 freedBytes) override;
  void showError(FilesToastText text) override;
  void reveal(const QString& path) override;
  void copy(const QString& text) override;

 private:
  Services services_;
};

}  // namespace zt::app::files
