#include "benchmark/disk_benchmark.h"

#include <fcntl.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

#include "channels/result_map.h"
#include "disks/disk_source.h"

namespace zt::host {

namespace {

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QVariantMap cancelledResult() {
  return resultMap(false, QStringLiteral("benchmarkCancelled"),
                   QStringLiteral("Benchmark cancelled"));
}

QVariantMap errnoResult(const char* code, const char* prefix, int error) {
  return withNumber(resultMap(false, QString::fromLatin1(code),
                              QString::fromLatin1(prefix) + errnoText(error), errnoText(error)),
                    error);
}

// Closes a descriptor and removes the scratch file on every way out.
struct ScratchFile {
  QByteArray path;
  int fd = -1;
  ~ScratchFile() {
    closeFd();
    ::unlink(path.constData());
  }
  void closeFd() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

std::vector<char> patternBlock() {
  // Incompressible content, so compressing file systems measure real transfers.
  std::vector<char> block(kBenchmarkBlockBytes);
  std::mt19937_64 generator(0x5a17);
  for (size_t i = 0; i + sizeof(quint64) <= block.size(); i += sizeof(quint64)) {
    const quint64 value = generator();
    std::memcpy(block.data() + i, &value, sizeof value);
  }
  return block;
}

bool writeBlock(int fd, const char* data, qint64 size, int& error) {
  qint64 done = 0;
  while (done < size) {
    const ssize_t written = ::write(fd, data + done, static_cast<size_t>(size - done));
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    if (written == 0) {
      error = ENOSPC;
      return false;
    }
    done += written;
  }
  return true;
}

double megabytesPerSecond(qint64 sizeMiB, qint64 nanoseconds) {
  return nanoseconds > 0 ? static_cast<double>(sizeMiB) / (static_cast<double>(nanoseconds) / 1e9)
                         : 0.0;
}

}  // namespace

QString benchmarkScratchPath(const QString& folder, const QString& uuidText) {
  const QString name = QStringLiteral(".zelmor_benchmark_") + uuidText;
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QVariantMap runDiskBenchmark(const QString& folder, qint64 sizeMiB,
                             const std::atomic<bool>& cancelled) {
  if (sizeMiB <= 0) return invalidArgumentsResult(QStringLiteral("Invalid fileSizeMB"));
  const auto usage = statVolumeUsage(folder);
  if (!usage) {
    return resultMap(false, QStringLiteral("freeSpaceUnknown"),
                     QStringLiteral("Could not determine free space."));
  }
  if (sizeMiB > (usage->free - kBenchmarkFreeSpaceReserve) / kBenchmarkBlockBytes) {
    return resultMap(false, QStringLiteral("notEnoughFreeSpace"),
                     QStringLiteral("Not enough free space for the benchmark file"));
  }
  if (cancelled) return cancelledResult();

  ScratchFile scratch;
  scratch.path = QFile::encodeName(
      benchmarkScratchPath(folder, QUuid::createUuid().toString(QUuid::WithoutBraces)));
  const std::vector<char> block = patternBlock();

  QElapsedTimer clock;
  clock.start();
  scratch.fd = ::open(scratch.path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (scratch.fd < 0)
    return errnoResult("benchmarkFileFailed", "Failed to create benchmark file: ", errno);
  int error = 0;
  for (qint64 i = 0; i < sizeMiB; ++i) {
    if (cancelled) return cancelledResult();
    if (!writeBlock(scratch.fd, block.data(), kBenchmarkBlockBytes, error)) {
      return errnoResult("benchmarkWriteFailed", "Write test failed: ", error);
    }
  }
  if (::fdatasync(scratch.fd) != 0)
    return errnoResult("benchmarkWriteFailed", "Write test failed: ", errno);
  const qint64 writeNanos = clock.nsecsElapsed();
  // The data is on the device and its pages are clean: drop them so the read measures
  // the device, not memory.
  ::posix_fadvise(scratch.fd, 0, 0, POSIX_FADV_DONTNEED);
  scratch.closeFd();
  if (cancelled) return cancelledResult();

  clock.restart();
  scratch.fd = ::open(scratch.path.constData(), O_RDONLY | O_CLOEXEC);
  if (scratch.fd < 0) return errnoResult("failed", "Read test failed: ", errno);
  std::vector<char> buffer(kBenchmarkBlockBytes);
  qint64 readBytes = 0;
  for (;;) {
    if (cancelled) return cancelledResult();
    const ssize_t got = ::read(scratch.fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return errnoResult("failed", "Read test failed: ", errno);
    }
    if (got == 0) break;
    readBytes += got;
  }
  const qint64 readNanos = clock.nsecsElapsed();
  if (readBytes != sizeMiB * kBenchmarkBlockBytes) {
    const QString reason = QStringLiteral("the file read back is shorter than written");
    return resultMap(false, QStringLiteral("failed"), QStringLiteral("Read test failed: ") + reason,
                     reason);
  }
  QVariantMap result =
      resultMap(true, QStringLiteral("benchmarkComplete"), QStringLiteral("Benchmark complete"));
  result.insert(QStringLiteral("sequentialWriteMBps"), megabytesPerSecond(sizeMiB, writeNanos));
  result.insert(QStringLiteral("sequentialReadMBps"), megabytesPerSecond(sizeMiB, readNanos));
  result.insert(QStringLiteral("fileSizeMB"), sizeMiB);
  return result;
}

}  // namespace zt::host
