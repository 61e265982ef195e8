#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace zt::app::security {

// The change stream of one folder: created, changed, removed and moved entries directly
// inside it (not in sub-folders). A move names both its source and its destination. Paths
// are the file system's bytes: a name that is not UTF-8 has no text that names it.
class FolderEvents : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 signals:
  void changed(const QByteArray& path);
  // The stream ended (the folder went away, the queue overflowed, a read failed).
  void failed();
};

// Opens the change stream of a folder; none when it cannot be watched.
using FolderEventSource = std::function<std::unique_ptr<FolderEvents>(const QString& folder)>;

// The folder's change stream through inotify.
class InotifyFolderEvents final : public FolderEvents {
  Q_OBJECT
 public:
  static std::unique_ptr<FolderEvents> open(const QString& folder);
  ~InotifyFolderEvents() override;

 private:
  InotifyFolderEvents(int fd, QByteArray folder);
  void readEvents();

  int fd_;
  QByteArray folder_;
  QSocketNotifier* notifier_;
};

}  // namespace zt::app::security
