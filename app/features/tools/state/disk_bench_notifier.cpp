#include "features/tools/state/disk_bench_notifier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <stdexcept>

#include "core/log/error_text.h"

namespace zt::app::tools {

// One run's scratch file: its path, the identity of the file this run made and the handle
// every phase works through. Only the run's own coroutine closes the handle, after the
// phase that used it has ended.
struct BenchRun {
  std::atomic<bool> stopped{false};
  int fd = -1;
  // Transfers bypass the page cache (O_DIRECT); false where the file system refuses it.
  std::atomic<bool> direct{false};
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

bool setDirect(int fd, bool on) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) return false;
  return ::fcntl(fd, F_SETFL, on ? flags | O_DIRECT : flags & ~O_DIRECT) == 0;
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
    // Memory-backed and some network or FUSE file systems refuse direct transfers; there
    // the run goes through the page cache, syncs and drops it, and says so in its result.
    run.direct = setDirect(fd, true);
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

double rateOf(double amount, qint64 elapsedNs) {
  return elapsedNs <= 0 ? 0.0 : amount / (static_cast<double>(elapsedNs) / 1e9);
}

// Direct transfers need a buffer aligned to the device's blocks; 4 KiB covers them all.
struct AlignedBuffer {
  explicit AlignedBuffer(qint64 size)
      : data(static_cast<char*>(std::aligned_alloc(kPage, static_cast<size_t>(size)))) {
    if (!data) throw std::bad_alloc();
  }
  ~AlignedBuffer() { std::free(data); }
  AlignedBuffer(const AlignedBuffer&) = delete;
  AlignedBuffer& operator=(const AlignedBuffer&) = delete;
  char* data;
};

// A direct transfer the file system turns down although it let the flag be set (EINVAL)
// is taken through the cache from then on; true when the caller should try again.
bool leaveDirect(BenchRun& run, int code) {
  if (code != EINVAL || !run.direct) return false;
  run.direct = false;
  return setDirect(run.fd, false);
}

// Writes `length` bytes at `offset`; 0 or the error number.
int writeAll(BenchRun& run, const char* data, qint64 length, qint64 offset) {
  while (length > 0) {
    const ssize_t done = ::pwrite(run.fd, data, static_cast<size_t>(length), offset);
    if (done < 0 && (errno == EINTR || leaveDirect(run, errno))) continue;
    if (done < 0) return errno;
    if (done == 0) return ENOSPC;
    data += done;
    length -= done;
    offset += done;
  }
  return 0;
}

// Reads up to `length` bytes at `offset`: the count (0 at the end) or minus the error number.
qint64 readSome(BenchRun& run, char* data, qint64 length, qint64 offset) {
  while (true) {
    const ssize_t got = ::pread(run.fd, data, static_cast<size_t>(length), offset);
    if (got < 0 && (errno == EINTR || leaveDirect(run, errno))) continue;
    return got < 0 ? -errno : got;
  }
}

int syncData(BenchRun& run) { return ::fdatasync(run.fd) == 0 ? 0 : errno; }

// Drops the file's clean pages, so a read that goes through the cache meets the device.
void dropCachedPages(BenchRun& run) { ::posix_fadvise(run.fd, 0, 0, POSIX_FADV_DONTNEED); }

qint64 fileLength(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 ? info.st_size : -1;
}

void fillRandom(char* data, qint64 length, std::mt19937_64& generator) {
  for (qint64 at = 0; at < length; at += 8) {
    const quint64 word = generator();
    std::memcpy(data + at, &word, static_cast<size_t>(std::min<qint64>(8, length - at)));
  }
}

using Progress = std::function<void(double)>;

// What a phase measured: its rate, or the error number that ended it.
struct PhaseOutcome {
  double rate = 0;
  int error = 0;
};

// Hands a phase's progress from its worker thread to the event loop. The phase's end
// travels the same queue, so every step arrives before the next phase begins.
class ProgressPost {
 public:
  explicit ProgressPost(Progress progress)
      : progress_(std::make_shared<const Progress>(std::move(progress))) {}
  void operator()(double value) const {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [progress = progress_, value] { (*progress)(value); },
        Qt::QueuedConnection);
  }

 private:
  std::shared_ptr<const Progress> progress_;
};

// Runs one phase on a worker thread, so the clock measures the disk and not the event loop.
template <typename Work>
QFuture<PhaseOutcome> runPhase(Work work) {
  auto promise = std::make_shared<QPromise<PhaseOutcome>>();
  promise->start();
  QFuture<PhaseOutcome> future = promise->future();
  QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
    PhaseOutcome outcome;
    try {
      outcome = work();
    } catch (const std::bad_alloc&) {
      outcome.error = ENOMEM;
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [promise, outcome] {
          promise->addResult(outcome);
          promise->finish();
        },
        Qt::QueuedConnection);
  });
  return future;
}

// 1 MiB blocks written in order, then synced: the data is on the device when the clock stops.
PhaseOutcome sequentialWrite(BenchRun& run, int blocks, const ProgressPost& progress) {
  const AlignedBuffer buffer(kBlock);
  std::mt19937_64 generator(std::random_device{}());
  fillRandom(buffer.data, kBlock, generator);
  QElapsedTimer watch;
  watch.start();
  for (int block = 0; block < blocks; ++block) {
    if (run.stopped) return {};
    if (const int code = writeAll(run, buffer.data, kBlock, block * kBlock)) return {0, code};
    progress(static_cast<double>(block + 1) / blocks);
  }
  if (const int code = syncData(run)) return {0, code};
  return {rateOf(blocks, watch.nsecsElapsed()), 0};
}

// The file read back in 1 MiB chunks, none of them from the page cache.
PhaseOutcome sequentialRead(BenchRun& run, const ProgressPost& progress) {
  const qint64 length = fileLength(run.fd);
  if (length < 0) return {0, errno};
  dropCachedPages(run);
  const AlignedBuffer buffer(kBlock);
  QElapsedTimer watch;
  watch.start();
  qint64 total = 0;
  while (true) {
    if (run.stopped) return {};
    const qint64 got = readSome(run, buffer.data, kBlock, total);
    if (got < 0) return {0, static_cast<int>(-got)};
    if (got == 0) break;
    total += got;
    if (length >= 1) progress(std::clamp(static_cast<double>(total) / length, 0.0, 1.0));
  }
  return {rateOf(static_cast<double>(total) / kBlock, watch.nsecsElapsed()), 0};
}

// 1,000 transfers of 4 KiB at random page-aligned offsets (direct transfers need the
// alignment); the writes are synced before the clock stops, the reads meet no cached page.
PhaseOutcome randomAccess(BenchRun& run, bool writing, const ProgressPost& progress) {
  const qint64 length = fileLength(run.fd);
  if (length < 0) return {0, errno};
  if (length < kPage) return {};
  if (!writing) dropCachedPages(run);
  const AlignedBuffer page(kPage);
  std::mt19937_64 generator(std::random_device{}());
  std::uniform_int_distribution<qint64> pages(0, length / kPage - 1);
  QElapsedTimer watch;
  watch.start();
  for (int step = 0; step < kOperations; ++step) {
    if (run.stopped) return {};
    const qint64 offset = pages(generator) * kPage;
    if (writing) {
      fillRandom(page.data, kPage, generator);
      if (const int code = writeAll(run, page.data, kPage, offset)) return {0, code};
    } else {
      const qint64 got = readSome(run, page.data, kPage, offset);
      if (got < 0) return {0, static_cast<int>(-got)};
    }
    if (step % kOperationsPerStep == 0) progress(static_cast<double>(step + 1) / kOperations);
  }
  if (writing) {
    if (const int code = syncData(run)) return {0, code};
  }
  return {rateOf(kOperations, watch.nsecsElapsed()), 0};
}

// Awaits one phase and gives its rate; a refused transfer becomes the run's failure.
LoopTask<double> phase(std::shared_ptr<BenchRun> run, std::function<PhaseOutcome()> work) {
  QFuture<PhaseOutcome> running = runPhase(std::move(work));
  const PhaseOutcome outcome = co_await awaitFuture(running);
  if (outcome.error != 0 && !run->stopped) throw BenchIoError(outcome.error);
  co_return outcome.rate;
}

}  // namespace

std::optional<qint64> benchFreeSpace(const QString& folder) {
  struct statvfs stats {};
  if (::statvfs(QFile::encodeName(folder).constData(), &stats) != 0) return std::nullopt;
  return static_cast<qint64>(stats.f_frsize) * static_cast<qint64>(stats.f_bavail);
}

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

void DiskBenchNotifier::setFreeSpaceReader(FreeSpaceReader reader) {
  freeSpace_ = std::move(reader);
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

void DiskBenchNotifier::failForSpace(const std::optional<BenchShortage>& shortage) {
  BenchState next = state_;
  next.isRunning = false;
  next.phase = BenchPhase::idle;
  next.error = BenchError::notEnoughSpace;
  next.errorDetail = state_.volumePath;
  next.shortage = shortage;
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
  started.shortage.reset();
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
  // A step that arrives after its phase has ended is dropped.
  const auto progressIn = [self, live](BenchPhase phase) {
    return ProgressPost([self, live, phase](double value) {
      if (!live() || self->state_.phase != phase) return;
      BenchState next = self->state_;
      next.progress = value;
      self->publish(next);
    });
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
    // A volume whose free space cannot be read is not written to either.
    const std::optional<qint64> free = freeSpace_(folder);
    const qint64 needed = sizeMb * kBlock + kBenchFreeSpaceReserve;
    if (!free || *free < needed) {
      failForSpace(free ? std::optional(BenchShortage{folder, needed, *free}) : std::nullopt);
      co_return;
    }
    createScratch(*run, folder);

    const ProgressPost writing = progressIn(BenchPhase::seqWrite);
    QFuture<double> seqWrite = phase(run, [run, sizeMb, writing] {
                                 return sequentialWrite(*run, sizeMb, writing);
                               }).future();
    result.seqWriteMBps = co_await awaitFuture(seqWrite);
    enter(BenchPhase::seqRead);
    if (!live()) co_return;
    const ProgressPost reading = progressIn(BenchPhase::seqRead);
    QFuture<double> seqRead =
        phase(run, [run, reading] { return sequentialRead(*run, reading); }).future();
    result.seqReadMBps = co_await awaitFuture(seqRead);
    enter(BenchPhase::randWrite);
    if (!live()) co_return;
    const ProgressPost randomWriting = progressIn(BenchPhase::randWrite);
    QFuture<double> randWrite = phase(run, [run, randomWriting] {
                                  return randomAccess(*run, true, randomWriting);
                                }).future();
    result.randWriteIops = co_await awaitFuture(randWrite);
    enter(BenchPhase::randRead);
    if (!live()) co_return;
    const ProgressPost randomReading = progressIn(BenchPhase::randRead);
    QFuture<double> randRead = phase(run, [run, randomReading] {
                                 return randomAccess(*run, false, randomReading);
                               }).future();
    result.randReadIops = co_await awaitFuture(randRead);
    if (!live()) co_return;
    result.throughCache = !run->direct;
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
