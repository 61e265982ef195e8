#pragma once

#include <QString>
#include <functional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::files {

// A toast's text, built from the catalogue of the language in force when it is posted.
using FilesToastText = std::function<QString(const AppLocalizations&)>;

// The shell's services the file tools report to and the desktop they act on.
class FilesFeedback {
 public:
  virtual ~FilesFeedback() = default;
  // The activity entry of a duplicates removal and its bytes in the mission record.
  virtual void recordDuplicatesRemoved(qint64 count, qint64 freedBytes) = 0;
  virtual void showError(FilesToastText text) = 0;
  virtual void reveal(const QString& path) = 0;
  virtual void copy(const QString& text) = 0;
};

}  // namespace zt::app::files
