#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <functional>

#include "features/cleaner/services/cleaner_preferences.h"

namespace zt::app::cleaner {

// The minimum age in days of the downloads a junk scan lists (preference
// downloads_old_days, 7 when absent; 0 lists every age). Read from the preferences when
// built, then changed only through set().
class DownloadsOldDaysNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("shared by the cleaner page; handed in from C++")
  Q_PROPERTY(int days READ days NOTIFY stateChanged)

 public:
  // Stores a new value in the preferences; returns once it is written.
  using Writer = std::function<void(int days)>;

  DownloadsOldDaysNotifier(const CleanerPreferences& preferences, Writer write,
                           QObject* parent = nullptr);

  int days() const { return days_; }
  // Stores a different value, then publishes it; an equal value does nothing. Answers
  // whether the value changed.
  bool set(int days);

 signals:
  void stateChanged();

 private:
  Writer write_;
  int days_;
};

}  // namespace zt::app::cleaner
