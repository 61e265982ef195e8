#pragma once

#include <QString>
#include <QVariantMap>
#include <atomic>

namespace zt::host {

// A sequential write and read test of a folder's volume, done in-process: a scratch file
// of `sizeMiB` blocks of 1 MiB is written and flushed to the device (fdatasync), its
// pages are dropped from the page cache (posix_fadvise DONTNEED on the now clean file),
// and it is read back. Each phase is timed by a monotonic clock; every step is checked.
// The scratch file (".zelmor_benchmark_<uuid>" in the folder) is removed on every way out.
// `cancelled` is polled between blocks.
//
// Answers: benchmarkComplete {sequentialWriteMBps, sequentialReadMBps, fileSizeMB},
// benchmarkCancelled, invalidArguments (size 0 or less), notEnoughFreeSpace,
// benchmarkFileFailed / benchmarkWriteFailed (number = errno), or failed "Read test
// failed: …".
QVariantMap runDiskBenchmark(const QString& folder, qint64 sizeMiB,
                             const std::atomic<bool>& cancelled);

// The scratch file's path for a folder: "/" is added only when the folder lacks one.
QString benchmarkScratchPath(const QString& folder, const QString& uuidText);

inline constexpr qint64 kBenchmarkBlockBytes = 1024 * 1024;
// Kept free beyond the scratch file, so the test never fills a volume to the last block.
inline constexpr qint64 kBenchmarkFreeSpaceReserve = 16 * kBenchmarkBlockBytes;

}  // namespace zt::host
