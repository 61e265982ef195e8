#include "app_update/download_files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zt::kit::download_files {
namespace {

constexpr int kNumberedCandidates = 999;

QString joined(const QString& folder, const QString& name) {
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool hasUnsafeCharacter(const QString& name) {
  for (QChar c : name) {
    if (c.unicode() < 32 || c.unicode() == 127 || c == QLatin1Char(':')) return true;
  }
  return false;
}

bool entryExists(const QString& path) {
  // A dangling link still occupies its name.
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

AppUpdateException noFreeName(const QString& folder, const QString& name) {
  return {QStringLiteral("No free name for %1 in %2").arg(name, folder),
          update_codes::folderNotWritable,
          {folder, name}};
}

#ifdef Q_OS_UNIX
// Renames without replacing: EEXIST when something already has the target name.
int renameNoReplace(const QString& from, const QString& to) {
  const QByteArray source = QFile::encodeName(from);
  const QByteArray target = QFile::encodeName(to);
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
      0) {
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // File systems without that flag: a hard link fails on an existing name as well.
  if (::link(source.constData(), target.constData()) != 0) return errno;
  ::unlink(source.constData());
  return 0;
}
#endif

}  // namespace

UpdateResult<QString> safeFileName(const QString& portalName) {
  QString unified = portalName;
  unified.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString last = unified.mid(unified.lastIndexOf(QLatin1Char('/')) + 1);
  if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String("..") ||
      hasUnsafeCharacter(last)) {
    return AppUpdateException(QStringLiteral("Invalid file name from the portal"),
                              update_codes::invalidFilename);
  }
  return last;
}

QStringList candidateNames(const QString& folder, const QString& name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString base = dot > 0 ? name.left(dot) : name;
  const QString extension = dot > 0 ? name.mid(dot) : QString();
  QStringList candidates{joined(folder, name)};
  for (int n = 1; n <= kNumberedCandidates; ++n) {
    candidates << joined(folder, QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(extension));
  }
  return candidates;
}

UpdateResult<QString> freeName(const QString& folder, const QString& name) {
  for (const QString& candidate : candidateNames(folder, name)) {
    if (!entryExists(candidate)) return candidate;
  }
  return noFreeName(folder, name);
}

bool folderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

bool folderIsWritable(const QString& path) {
  if (!folderExists(path)) return false;
  const QString probe = joined(path, QStringLiteral(".zelmor-write-check-") +
                                         QString::number(QCoreApplication::applicationPid()));
  QFile file(probe);
  // Created exclusively, so a link left under the probe's name is never written through.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    if (!entryExists(probe) || !QFile::remove(probe)) return false;
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  }
  file.close();
  return file.remove();
}

std::optional<QString> sha256OfFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return std::nullopt;
  return QString::fromLatin1(hash.result().toHex());
}

QString normalizedChecksum(const QString& expected) {
  QString text = expected.toLower();
  if (text.startsWith(QLatin1String("sha256:"))) text.remove(0, 7);
  return text;
}

bool verifyChecksum(const QString& path, const QString& expected) {
  if (!QFileInfo(path).isFile()) return false;
  const std::optional<QString> actual = sha256OfFile(path);
  return actual && *actual == normalizedChecksum(expected);
}

std::optional<QString> existingCopy(const QString& folder, const QString& name,
                                    const QString& checksum) {
  if (checksum.isEmpty()) return std::nullopt;
  for (const QString& candidate : candidateNames(folder, name)) {
    if (QFileInfo(candidate).isFile() && verifyChecksum(candidate, checksum)) return candidate;
  }
  return std::nullopt;
}

std::unique_ptr<QFile> createPartialFile(const QString& path, QString* error) {
  auto file = std::make_unique<QFile>(path);
#ifdef Q_OS_UNIX
  const QByteArray native = QFile::encodeName(path);
  if (::unlink(native.constData()) != 0 && errno != ENOENT) {
    *error = QString::fromLocal8Bit(std::strerror(errno));
    return nullptr;
  }
  const int fd =
      ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = QString::fromLocal8Bit(std::strerror(errno));
    return nullptr;
  }
  if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    *error = file->errorString();
    return nullptr;
  }
#else
  QFile::remove(path);
  if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    *error = file->errorString();
    return nullptr;
  }
#endif
  return file;
}

UpdateResult<QString> moveToFreeName(const QString& partial, const QString& folder,
                                     const QString& name) {
  for (const QString& candidate : candidateNames(folder, name)) {
    if (entryExists(candidate)) continue;
#ifdef Q_OS_UNIX
    const int failure = renameNoReplace(partial, candidate);
    if (failure == 0) return candidate;
    if (failure == EEXIST) continue;
    return AppUpdateException(QStringLiteral("Cannot save in %1: %2")
                                  .arg(folder, QString::fromLocal8Bit(std::strerror(failure))),
                              update_codes::folderNotWritable, {folder});
#else
    if (QFile::rename(partial, candidate)) return candidate;
#endif
  }
  return noFreeName(folder, name);
}

}  // namespace zt::kit::download_files
