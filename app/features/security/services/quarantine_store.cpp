#include "features/security/services/quarantine_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "shared/utils/formatters.h"
#include "shared/utils/path_text.h"

namespace zt::app::security {

namespace {

const QString kMetaSuffix = QStringLiteral(".meta");

QString systemError(const QString& what, const QString& path, int error = errno) {
  return what + QStringLiteral(" ") + oneLine(path) + QStringLiteral(": ") +
         QString::fromLocal8Bit(std::strerror(error));
}

// The bytes a path text names; a text that names none is refused, never guessed at.
QByteArray native(const QString& path) {
  const std::optional<QByteArray> bytes = nativePath(path);
  if (!bytes) throw QuarantineError(("Not a file name: " + oneLine(path)).toStdString());
  return *bytes;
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
  const std::optional<struct stat> info = entryStatus(path);
  return info && S_ISLNK(info->st_mode);
}

bool isPlainFile(const QString& path) {
  const std::optional<struct stat> info = entryStatus(path);
  return info && S_ISREG(info->st_mode);
}

bool exists(const QString& path) { return entryStatus(path).has_value(); }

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
    throw QuarantineError(("Not a plain file: " + oneLine(from)).toStdString());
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
  struct stat copied {};
  if (::fstat(target.fd, &copied) != 0 || copied.st_size != info.st_size) {
    throw QuarantineError(
        ("Cross-device move did not produce a complete copy: " + oneLine(to)).toStdString());
  }
}

// Owner-only and not executable, set on the opened file, so a link swapped in meanwhile is
// never followed.
void makeOwnerOnly(const QString& path) {
  Descriptor file(::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (file.fd < 0 || ::fchmod(file.fd, 0600) != 0) {
    throw QuarantineError(
        systemError(QStringLiteral("Could not set the permissions of"), path).toStdString());
  }
}

// The folder and the folders above it that are missing, made from the bytes of their names.
void makeFolders(const QString& folder) {
  const QByteArray bytes = native(folder);
  for (qsizetype cut = bytes.indexOf('/', 1);; cut = bytes.indexOf('/', cut + 1)) {
    const QByteArray part = cut < 0 ? bytes : bytes.left(cut);
    if (!part.isEmpty() && ::mkdir(part.constData(), 0777) != 0 && errno != EEXIST) {
      throw QuarantineError(
          systemError(QStringLiteral("Could not create the folder"), pathText(part)).toStdString());
    }
    if (cut < 0) break;
  }
}

// A record's text, read without following a link; none when it cannot be read.
std::optional<QByteArray> readRecord(const QString& path) {
  Descriptor file(::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (file.fd < 0) return std::nullopt;
  QByteArray bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.append(buffer, n);
    if (bytes.size() > (1 << 20)) return std::nullopt;  // no record is that long
  }
}

// The text before the last "/" (a name never holds one, escaped or not).
QString parentOf(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/'))); }

}  // namespace

void moveWithoutReplacing(const QString& from, const QString& to) {
  if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(),
                  RENAME_NOREPLACE) == 0) {
    return;
  }
  const int error = errno;
  if (error == EEXIST) {
    throw QuarantineOccupied(("Something already exists at " + oneLine(to)).toStdString());
  }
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

QuarantineStore::QuarantineStore(const QString& folder) : folder_(pathTextOf(folder)) {}

bool QuarantineStore::folderExists() const {
  const std::optional<struct stat> info = entryStatus(folder_);
  return info && S_ISDIR(info->st_mode);
}

bool QuarantineStore::createFolder() const {
  if (folderExists()) return false;
  makeFolders(folder_);
  return true;
}

bool QuarantineStore::holds(const QString& path) const {
  const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
  if (cut < 0) return false;
  const QString name = path.mid(cut + 1);
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         QDir::cleanPath(path.left(cut)) == QDir::cleanPath(folder_) &&
         !path.contains(QLatin1String("/../")) && !path.contains(QLatin1String("/./"));
}

QString QuarantineStore::checkedInside(const QString& path) const {
  if (!holds(path)) {
    throw QuarantineError(("Not inside the quarantine folder: " + oneLine(path)).toStdString());
  }
  return path;
}

QuarantinedFile QuarantineStore::quarantine(const QString& path, const QString& threatName,
                                            int severity, const QDateTime& at) const {
  if (isLink(path)) throw QuarantineLink(("A link, not a file: " + oneLine(path)).toStdString());
  if (!isPlainFile(path))
    throw QuarantineMissing(("File not found: " + oneLine(path)).toStdString());
  const QString target = folder_ + QLatin1Char('/') + quarantinedName(at, path);
  moveWithoutReplacing(path, target);
  makeOwnerOnly(target);
  QuarantinedFile file{path, target, threatName, severity, at};
  Descriptor record(createExclusive(target + kMetaSuffix));
  writeAll(record.fd, quarantineRecordJson(file), target + kMetaSuffix);
  return file;
}

QList<QuarantinedFile> QuarantineStore::list() const {
  QList<QuarantinedFile> files;
  DIR* listing = ::opendir(native(folder_).constData());
  if (!listing) return files;
  QList<QByteArray> names;
  while (const dirent* entry = ::readdir(listing)) names << QByteArray(entry->d_name);
  ::closedir(listing);
  const QByteArray meta = kMetaSuffix.toUtf8();
  for (const QByteArray& name : names) {
    if (!name.endsWith(meta) || name.size() == meta.size()) continue;
    const QString recordPath = folder_ + QLatin1Char('/') + pathText(name);
    if (!isPlainFile(recordPath)) continue;  // links are no records
    const std::optional<QByteArray> json = readRecord(recordPath);
    if (!json) continue;
    std::optional<QuarantinedFile> file = parseQuarantineRecord(*json);
    if (!file) continue;
    // The file is the one beside the record, wherever the record says it lies.
    file->quarantinePath = folder_ + QLatin1Char('/') + pathText(name.chopped(meta.size()));
    files.append(*file);
  }
  return files;
}

void QuarantineStore::restore(const QString& quarantinePath, const QString& originalPath) const {
  checkedInside(quarantinePath);
  if (isLink(quarantinePath)) {
    throw QuarantineLink(
        ("A link, not a quarantined file: " + oneLine(quarantinePath)).toStdString());
  }
  if (!isPlainFile(quarantinePath)) {
    throw QuarantineMissing("Quarantined file not found");
  }
  if (!originalPath.startsWith(QLatin1Char('/')) || !nativePath(originalPath)) {
    throw QuarantineError(("Not an absolute path: " + oneLine(originalPath)).toStdString());
  }
  if (exists(originalPath)) {
    throw QuarantineOccupied(
        ("Something already exists at " + oneLine(originalPath)).toStdString());
  }
  const QString parent = parentOf(originalPath);
  if (!parent.isEmpty()) makeFolders(parent);
  // The file comes back as it lies in the quarantine: owner-only and not executable. Running
  // it again is the user's own choice.
  moveWithoutReplacing(quarantinePath, originalPath);
  const QString record = quarantinePath + kMetaSuffix;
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
