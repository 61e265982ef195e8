#include "features/settings/services/settings_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>

#include "shared/utils/file_picker.h"
#include "shared/utils/off_loop.h"

namespace zt::app::settings {

void DiskSettingsFiles::chooseExportTarget(const QString& prompt, const QString& defaultName,
                                           PathAnswer answer) {
  FileChooser::current().pickSaveFile(prompt, defaultName, std::move(answer));
}

void DiskSettingsFiles::chooseImportFile(const QString& prompt, const QString& typeLabel,
                                         PathAnswer answer) {
  FileChooser::current().pickFileOfType(prompt, typeLabel, QStringLiteral("json"),
                                        std::move(answer));
}

QString DiskSettingsFiles::write(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes) != bytes.size() || !file.commit()) return file.errorString();
  return QString();
}

QFuture<SettingsFileRead> DiskSettingsFiles::read(const QString& path, qint64 limit) {
  return runOffLoop([path, limit] { return readSettingsFile(path, limit); });
}

SettingsFileRead readSettingsFile(const QString& path, qint64 limit) {
  // Not blocking: opening a pipe for reading would otherwise wait for a writer.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return ImportError{ImportProblem::unreadable};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return ImportError{ImportProblem::notAFile};
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return ImportError{ImportProblem::unreadable};
  }
  if (file.size() > limit) return ImportError{ImportProblem::tooLarge};
  const QByteArray bytes = file.read(limit + 1);  // a file that grew meanwhile is caught too
  if (bytes.size() > limit) return ImportError{ImportProblem::tooLarge};
  if (file.error() != QFileDevice::NoError) return ImportError{ImportProblem::unreadable};
  return bytes;
}

}  // namespace zt::app::settings
