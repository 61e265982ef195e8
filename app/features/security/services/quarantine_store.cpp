#include "features/security/services/quarantine_store.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace zt::app::security {

namespace {

const QString kMetaSuffix = QStringLiteral(".meta");

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QString systemError(const QString& what, const QString& path, int error = errno) {
  return what + QStringLiteral(" ") + path + QStringLiteral(": ") +
         QString::fromLocal8Bit(std::strerror(error));
}

// An open descriptor, closed when it goes.
struct Descriptor {
  int fd = -1;
  explicit Descriptor(int value) : fd(value) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
};

bool isLink(const QString& path) {
  struct stat info {};
  return ::lstat(native(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The permission bits of a plain file that is not a link; none for anything else.
std::optional<int> plainFileMode(const QString& path) {
  struct stat info {};
  if (::lstat(native(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<int>(info.st_mode & 07777);
}

bool isPlainFile(const QString& path) { return plainFileMode(path).has_value(); }

bool exists(const QString& path) {
  struct stat info {};
  return ::lstat(native(path).constData(), &info) == 0;
}

void writeAll(int fd, const QByteArray& bytes, const QString& path) {
  qsizetype written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      throw QuarantineError(systemError(QStringLiteral("Could not write"), path).toStdString());
    written += n;
  }
}

// A new file that must not exist yet, owner-only; never follows a link.
int createExclusive(const QString& path) {
  const int fd =
      ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    throw QuarantineError(systemError(QStringLiteral("Could not create"), path).toStdString());
  return fd;
}

void copyExclusive(const QString& from, const QString& to) {
  Descriptor source(::open(native(from).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (source.fd < 0)
    throw QuarantineError(systemError(QStringLiteral("Could not open"), from).toStdString());
  struct stat info {};
  if (::fstat(source.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    throw QuarantineError(("Not a plain file: " + from).toStdString());
  }
  Descriptor target(createExclusive(to));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(source.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      throw QuarantineError(systemError(QStringLiteral("Could not read"), from).toStdString());
    if (n == 0) break;
    writeAll(target.fd, QByteArray::fromRawData(buffer, n), to);
  }
  ::fchmod(target.fd, info.st_mode & 07777);
  struct stat copied {};
  if (::fstat(target.fd, &copied) != 0 || copied.st_size != info.st_size) {
    throw QuarantineError(
        ("Cross-device move did not produce a complete copy: " + to).toStdString());
  }
}

// On the opened file, so a link swapped in meanwhile is never followed.
void setMode(const QString& path, int mode) {
  Descriptor file(::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (file.fd < 0 || ::fchmod(file.fd, mode_t(mode)) != 0) {
    throw QuarantineError(
        systemError(QStringLiteral("Could not set the permissions of"), path).toStdString());
  }
}

// Owner-only, not executable.
void makeOwnerOnly(const QString& path) { setMode(path, 0600); }

// The mode the record beside a quarantined file kept; none when it kept none or cannot be
// read.
std::optional<int> recordedMode(const QString& recordPath) {
  if (!isPlainFile(recordPath)) return std::nullopt;
  QFile record(recordPath);
  if (!record.open(QIODevice::ReadOnly)) return std::nullopt;
  const std::optional<QuarantinedFile> file = parseQuarantineRecord(record.readAll());
  return file ? file->mode : std::nullopt;
}

QString parentOf(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/'))); }

}  // namespace

void moveWithoutReplacing(const QString& from, const QString& to) {
  if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(),
                  RENAME_NOREPLACE) == 0) {
    return;
  }
  const int error = errno;
  if (error == EEXIST) throw QuarantineError(("Something already exists at " + to).toStdString());
  if (error != EXDEV && error != EINVAL && error != ENOSYS) {
    throw QuarantineError(systemError(QStringLiteral("Could not move"), from, error).toStdString());
  }
  // Across devices (or a file system without the no-replace rename): a complete copy, then
  // the source goes.
  copyExclusive(from, to);
  if (::unlink(native(from).constData()) != 0) {
    throw QuarantineError(systemError(QStringLiteral("Could not remove"), from).toStdString());
  }
}

bool QuarantineStore::folderExists() const { return QFileInfo(folder_).isDir(); }

bool QuarantineStore::createFolder() const {
  if (folderExists()) return false;
  if (!QDir().mkpath(folder_)) {
    throw QuarantineError(("Could not create the quarantine folder " + folder_).toStdString());
  }
  return true;
}

bool QuarantineStore::holds(const QString& path) const {
  const QFileInfo info(path);
  return !info.fileName().isEmpty() && info.fileName() != QLatin1String(".") &&
         info.fileName() != QLatin1String("..") &&
         QDir::cleanPath(info.absolutePath()) ==
             QDir::cleanPath(QFileInfo(folder_).absoluteFilePath()) &&
         !path.contains(QLatin1String("/../"));
}

QString QuarantineStore::checkedInside(const QString& path) const {
  if (!holds(path)) {
    throw QuarantineError(("Not inside the quarantine folder: " + path).toStdString());
  }
  return path;
}

QuarantinedFile QuarantineStore::quarantine(const QString& path, const QString& threatName,
                                            int severity, const QDateTime& at) const {
  if (isLink(path)) throw QuarantineLink(("A link, not a file: " + path).toStdString());
  const std::optional<int> mode = plainFileMode(path);
  if (!mode) throw QuarantineMissing(("File not found: " + path).toStdString());
  const QString target = folder_ + QLatin1Char('/') + quarantinedName(at, path);
  moveWithoutReplacing(path, target);
  makeOwnerOnly(target);
  QuarantinedFile file{path, target, threatName, severity, at, mode};
  Descriptor record(createExclusive(target + kMetaSuffix));
  writeAll(record.fd, quarantineRecordJson(file), target + kMetaSuffix);
  return file;
}

QList<QuarantinedFile> QuarantineStore::list() const {
  QList<QuarantinedFile> files;
  const QStringList names = QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : names) {
    if (!name.endsWith(kMetaSuffix) || name.size() == kMetaSuffix.size()) continue;
    const QString recordPath = folder_ + QLatin1Char('/') + name;
    if (!isPlainFile(recordPath)) continue;  // links are no records
    QFile record(recordPath);
    if (!record.open(QIODevice::ReadOnly)) continue;
    std::optional<QuarantinedFile> file = parseQuarantineRecord(record.readAll());
    if (!file) continue;
    // The file is the one beside the record, wherever the record says it lies.
    file->quarantinePath = recordPath.chopped(kMetaSuffix.size());
    files.append(*file);
  }
  return files;
}

void QuarantineStore::restore(const QString& quarantinePath, const QString& originalPath) const {
  checkedInside(quarantinePath);
  if (isLink(quarantinePath)) {
    throw QuarantineLink(("A link, not a quarantined file: " + quarantinePath).toStdString());
  }
  if (!isPlainFile(quarantinePath)) {
    throw QuarantineMissing("Quarantined file not found");
  }
  if (!originalPath.startsWith(QLatin1Char('/'))) {
    throw QuarantineError(("Not an absolute path: " + originalPath).toStdString());
  }
  if (exists(originalPath)) {
    throw QuarantineError(("Something already exists at " + originalPath).toStdString());
  }
  const QString parent = parentOf(originalPath);
  if (!parent.isEmpty() && !QDir().mkpath(parent)) {
    throw QuarantineError(("Could not create the folder " + parent).toStdString());
  }
  // The file gets its own mode back while it still lies in the owner-only folder; a file
  // whose record kept no mode stays owner-only.
  const QString record = quarantinePath + kMetaSuffix;
  const std::optional<int> mode = recordedMode(record);
  if (mode) setMode(quarantinePath, *mode);
  try {
    moveWithoutReplacing(quarantinePath, originalPath);
  } catch (...) {
    // The move's failure is the one to report; the file goes back to owner-only as well as
    // it can.
    if (mode && isPlainFile(quarantinePath)) {
      try {
        makeOwnerOnly(quarantinePath);
      } catch (const QuarantineError&) {
      }
    }
    throw;
  }
  if (exists(record)) ::unlink(native(record).constData());
}

void QuarantineStore::remove(const QString& quarantinePath) const {
  checkedInside(quarantinePath);
  for (const QString& path : {quarantinePath, quarantinePath + kMetaSuffix}) {
    if (exists(path) && ::unlink(native(path).constData()) != 0) {
      throw QuarantineError(systemError(QStringLiteral("Could not delete"), path).toStdString());
    }
  }
}

}  // namespace zt::app::security
