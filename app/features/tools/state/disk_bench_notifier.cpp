#include "features/tools/state/disk_bench_notifier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <random>
#include <stdexcept>

#include "core/log/error_text.h"
#include "shared/utils/off_loop.h"

namespace zt::app::tools {

// One run's scratch file: its path, the identity of the file this run made and the handle
// every phase works through. Only the run's own coroutine closes the handle.
struct BenchRun {
  std::atomic<bool> stopped{false};
  int fd = -1;
  QByteArray path;
  dev_t device = 0;
  ino_t inode = 0;
  bool holdsFile = false;
};

namespace {

constexpr qint64 kBlock = 1 << 20;
constexpr qint64 kPage = 4096;
constexpr int kOperations = 1000;
constexpr int kOperationsPerStep = 50;

// A file operation the system refused, with its error number.
struct BenchIoError : std::runtime_error {
  explicit BenchIoError(int code) : std::runtime_error(std::strerror(code)), code(code) {}
  int code;
};

bool accessRefused(int code) { return code == EACCES || code == EPERM; }

// Removes the run's scratch file if the path still names the file this run made.
void removeScratch(BenchRun& run) {
  if (!run.holdsFile) return;
  run.holdsFile = false;
  struct stat info {};
  if (::lstat(run.path.constData(), &info) == 0 && info.st_dev == run.device &&
      info.st_ino == run.inode) {
    ::unlink(run.path.constData());
  }
}

void createScratch(BenchRun& run, const QString& folder) {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  // A name already taken (a run started within the same millisecond) moves on by one.
  for (qint64 stamp = now; stamp < now + 16; ++stamp) {
    const QByteArray path = QFile::encodeName(joinBenchPath(folder, benchFileName(stamp)));
    const int fd =
        ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) throw BenchIoError(errno);
    struct stat info {};
    ::fstat(fd, &info);
    run.fd = fd;
    run.path = path;
    run.device = info.st_dev;
    run.inode = info.st_ino;
    run.holdsFile = true;
    return;
  }
  throw BenchIoError(EEXIST);
}

// Closes the run's handle when the run's coroutine ends, however it ends.
struct HandleCloser {
  std::shared_ptr<BenchRun> run;
  ~HandleCloser() {
    if (run->fd >= 0) ::close(run->fd);
    run->fd = -1;
  }
};

double rateOf(double amount, qint64 elapsedMs) {
  return elapsedMs == 0 ? 0.0 : amount / (static_cast<double>(elapsedMs) / 1000.0);
}

// Writes or reads `length` bytes at `offset`; 0 or the error number.
int writeAll(int fd, const char* data, qint64 length, qint64 offset) {
  while (length > 0) {
    const ssize_t done = ::pwrite(fd, data, static_cast<size_t>(length), offset);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return errno;
    data += done;
    length -= done;
    offset += done;
  }
  return 0;
}

qint64 fileLength(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw BenchIoError(errno);
  return info.st_size;
}

void fillRandom(char* data, qint64 length, std::mt19937_64& generator) {
  for (qint64 at = 0; at < length; at += 8) {
    const quint64 word = generator();
    std::memcpy(data + at, &word, static_cast<size_t>(std::min<qint64>(8, length - at)));
  }
}

using Progress = std::function<void(double)>;

LoopTask<double> sequentialWrite(std::shared_ptr<BenchRun> run, int blocks, Progress progress) {
  auto buffer = std::make_shared<QByteArray>(kBlock, Qt::Uninitialized);
  std::mt19937_64 generator(std::random_device{}());
  fillRandom(buffer->data(), kBlock, generator);
  QElapsedTimer watch;
  watch.start();
  for (int block = 0; block < blocks; ++block) {
    if (run->stopped) co_return 0.0;
    const int fd = run->fd;
    QFuture<int> written = runOffLoop(
        [fd, buffer, block] { return writeAll(fd, buffer->constData(), kBlock, block * kBlock); });
    if (const int code = co_await awaitFuture(written)) throw BenchIoError(code);
    progress(static_cast<double>(block + 1) / blocks);
  }
  co_return rateOf(blocks, watch.elapsed());
}

LoopTask<double> sequentialRead(std::shared_ptr<BenchRun> run, Progress progress) {
  const qint64 length = fileLength(run->fd);
  QElapsedTimer watch;
  watch.start();
  qint64 total = 0;
  auto buffer = std::make_shared<QByteArray>(kBlock, Qt::Uninitialized);
  while (true) {
    if (run->stopped) co_return 0.0;
    const int fd = run->fd;
    QFuture<qint64> chunk = runOffLoop([fd, buffer, total]() -> qint64 {
      ssize_t got = 0;
      do {
        got = ::pread(fd, buffer->data(), kBlock, total);
      } while (got < 0 && errno == EINTR);
      return got < 0 ? -errno : got;
    });
    const qint64 got = co_await awaitFuture(chunk);
    if (got < 0) throw BenchIoError(static_cast<int>(-got));
    if (got == 0) break;
    total += got;
    if (length >= 1) progress(std::clamp(static_cast<double>(total) / length, 0.0, 1.0));
  }
  co_return rateOf(static_cast<double>(total) / kBlock, watch.elapsed());
}

// Does `count` 4 KiB writes or reads at random offsets; 0 or the error number. A stopped
// run leaves off before its next operation.
int randomSteps(const std::shared_ptr<BenchRun>& run, bool writing, qint64 length, int count,
                std::mt19937_64& generator) {
  char page[kPage];
  std::uniform_int_distribution<qint64> offsets(0, std::max<qint64>(0, length - kPage - 1));
  for (int step = 0; step < count; ++step) {
    if (run->stopped) return 0;
    if (writing) {
      fillRandom(page, kPage, generator);
      if (const int code = writeAll(run->fd, page, kPage, offsets(generator))) return code;
    } else {
      ssize_t got = 0;
      do {
        got = ::pread(run->fd, page, kPage, offsets(generator));
      } while (got < 0 && errno == EINTR);
      if (got < 0) return errno;
    }
  }
  return 0;
}

LoopTask<double> randomAccess(std::shared_ptr<BenchRun> run, bool writing, Progress progress) {
  const qint64 length = fileLength(run->fd);
  if (length < kPage) co_return 0.0;
  auto generator = std::make_shared<std::mt19937_64>(std::random_device{}());
  QElapsedTimer watch;
  watch.start();
  for (int first = 0; first < kOperations; first += kOperationsPerStep) {
    if (run->stopped) co_return 0.0;
    QFuture<int> steps = runOffLoop([run, writing, length, generator] {
      return randomSteps(run, writing, length, kOperationsPerStep, *generator);
    });
    if (const int code = co_await awaitFuture(steps)) throw BenchIoError(code);
    if (run->stopped) co_return 0.0;
    progress(static_cast<double>(first + 1) / kOperations);
  }
  if (writing) {
    const int fd = run->fd;
    QFuture<int> synced = runOffLoop([fd] { return ::fsync(fd) == 0 ? 0 : errno; });
    if (const int code = co_await awaitFuture(synced)) throw BenchIoError(code);
  }
  co_return rateOf(kOperations, watch.elapsed());
}

}  // namespace

DiskBenchNotifier::DiskBenchNotifier(QObject* parent) : QObject(parent) {
  state_.volumePath = defaultBenchVolume();
}

DiskBenchNotifier::~DiskBenchNotifier() {
  if (!current_) return;
  current_->stopped = true;
  removeScratch(*current_);
}

void DiskBenchNotifier::setVolumePath(const QString& path) {
  BenchState next = state_;
  next.volumePath = path;
  publish(next);
}

void DiskBenchNotifier::setTestSize(int sizeMb) {
  BenchState next = state_;
  next.testSizeMb = sizeMb;
  publish(next);
}

QFuture<void> DiskBenchNotifier::runBenchmark() {
  if (state_.isRunning) return QtFuture::makeReadyFuture();
  current_ = std::make_shared<BenchRun>();
  return execute(current_).future();
}

void DiskBenchNotifier::cancel() {
  if (current_) {
    current_->stopped = true;
    removeScratch(*current_);
  }
  BenchState next = state_;
  next.isRunning = false;
  next.phase = BenchPhase::idle;
  publish(next);
}

void DiskBenchNotifier::publish(BenchState next) {
  if (next == state_) return;
  state_ = std::move(next);
  emit stateChanged();
}

void DiskBenchNotifier::fail(BenchError error, const QString& detail) {
  BenchState next = state_;
  next.isRunning = false;
  next.phase = BenchPhase::idle;
  next.error = error;
  next.errorDetail = detail;
  publish(next);
}

LoopTask<void> DiskBenchNotifier::execute(std::shared_ptr<BenchRun> run) {
  const QString folder = state_.volumePath;
  const int sizeMb = state_.testSizeMb;
  BenchState started = state_;
  started.isRunning = true;
  started.phase = BenchPhase::seqWrite;
  started.progress = 0;
  started.result.reset();
  started.error.reset();
  started.errorDetail.reset();
  publish(started);

  QPointer<DiskBenchNotifier> self(this);
  // A run that was stopped (cancelled, replaced or disposed) never writes the state again.
  const auto live = [self, run] { return self && !run->stopped; };
  const auto enter = [self, live](BenchPhase phase) {
    if (!live()) return;
    BenchState next = self->state_;
    next.phase = phase;
    next.progress = 0;
    self->publish(next);
  };
  const Progress progress = [self, live](double value) {
    if (!live()) return;
    BenchState next = self->state_;
    next.progress = value;
    self->publish(next);
  };
  HandleCloser closer{run};
  QElapsedTimer watch;
  watch.start();
  BenchResult result{0, 0, 0, 0, folder, sizeMb, 0};
  std::exception_ptr failure;
  try {
    struct stat info {};
    const int found = ::stat(QFile::encodeName(folder).constData(), &info);
    if (found != 0 && accessRefused(errno)) throw BenchIoError(errno);
    if (folder.isEmpty() || found != 0 || !S_ISDIR(info.st_mode)) {
      fail(BenchError::noDirectory, folder);
      co_return;
    }
    createScratch(*run, folder);

    QFuture<double> seqWrite = sequentialWrite(run, sizeMb, progress).future();
    result.seqWriteMBps = co_await awaitFuture(seqWrite);
    enter(BenchPhase::seqRead);
    if (!live()) co_return;
    QFuture<double> seqRead = sequentialRead(run, progress).future();
    result.seqReadMBps = co_await awaitFuture(seqRead);
    enter(BenchPhase::randWrite);
    if (!live()) co_return;
    QFuture<double> randWrite = randomAccess(run, true, progress).future();
    result.randWriteIops = co_await awaitFuture(randWrite);
    enter(BenchPhase::randRead);
    if (!live()) co_return;
    QFuture<double> randRead = randomAccess(run, false, progress).future();
    result.randReadIops = co_await awaitFuture(randRead);
    if (!live()) co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  result.elapsedMs = watch.elapsed();
  removeScratch(*run);
  if (!live()) co_return;
  if (failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const BenchIoError& error) {
      if (accessRefused(error.code)) {
        fail(BenchError::permissionDenied, folder);
      } else {
        fail(BenchError::failed, QString::fromLocal8Bit(error.what()));
      }
    } catch (...) {
      fail(BenchError::failed, exceptionText(failure));
    }
    co_return;
  }
  BenchState done = state_;
  done.isRunning = false;
  done.phase = BenchPhase::complete;
  done.progress = 1;
  done.result = result;
  publish(done);
}

std::shared_ptr<DiskBenchNotifier> acquireDiskBench() {
  static std::weak_ptr<DiskBenchNotifier> shared;
  if (std::shared_ptr<DiskBenchNotifier> existing = shared.lock()) return existing;
  auto made = std::make_shared<DiskBenchNotifier>();
  shared = made;
  return made;
}

}  // namespace zt::app::tools
