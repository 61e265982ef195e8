#include "features/security/services/folder_events.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>

namespace zt::app::security {

namespace {

constexpr uint32_t kWatchedEvents =
    IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB;
constexpr uint32_t kEndEvents = IN_IGNORED | IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

std::unique_ptr<FolderEvents> InotifyFolderEvents::open(const QString& folder) {
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) return nullptr;
  const QByteArray native = QFile::encodeName(folder);
  if (::inotify_add_watch(fd, native.constData(),
                          kWatchedEvents | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR) < 0) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<FolderEvents>(new InotifyFolderEvents(fd, native));
}

InotifyFolderEvents::InotifyFolderEvents(int fd, QByteArray folder)
    : fd_(fd),
      folder_(std::move(folder)),
      notifier_(new QSocketNotifier(fd, QSocketNotifier::Read, this)) {
  connect(notifier_, &QSocketNotifier::activated, this, &InotifyFolderEvents::readEvents);
}

InotifyFolderEvents::~InotifyFolderEvents() {
  notifier_->setEnabled(false);
  ::close(fd_);
}

void InotifyFolderEvents::readEvents() {
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t length = ::read(fd_, buffer, sizeof buffer);
    if (length < 0 && errno == EINTR) continue;
    if (length < 0 && errno == EAGAIN) return;
    if (length <= 0) {
      notifier_->setEnabled(false);
      emit failed();
      return;
    }
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += ssize_t(sizeof(inotify_event) + event->len);
      if (event->mask & kEndEvents) {
        notifier_->setEnabled(false);
        emit failed();
        return;
      }
      if (event->len == 0) continue;
      emit changed(folder_ + '/' + QByteArray(event->name));
    }
  }
}

}  // namespace zt::app::security
