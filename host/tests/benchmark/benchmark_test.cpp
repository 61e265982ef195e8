#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <thread>

#include "benchmark/disk_benchmark.h"
#include "channels/channel_names.h"
#include "disks/disk_source.h"
#include "disks/disk_utility_handler.h"
#include "support/host_test_support.h"

namespace zt::host {
namespace {

QStringList scratchFiles(const QString& folder) {
  return QDir(folder).entryList({".zelmor_benchmark_*"}, QDir::Files | QDir::Hidden);
}

TEST(DiskBenchmark, EightMiBOnATemporaryFolderCompletes) {
  QTemporaryDir folder;
  std::atomic<bool> cancelled{false};
  const QVariantMap result = runDiskBenchmark(folder.path(), 8, cancelled);
  EXPECT_EQ(result.value("code"), "benchmarkComplete")
      << result.value("message").toString().toStdString();
  EXPECT_EQ(result.value("success"), true);
  EXPECT_EQ(result.value("fileSizeMB").toLongLong(), 8);
  EXPECT_GT(result.value("sequentialWriteMBps").toDouble(), 0);
  EXPECT_GT(result.value("sequentialReadMBps").toDouble(), 0);
  EXPECT_TRUE(scratchFiles(folder.path()).isEmpty());
}

TEST(DiskBenchmark, ScratchPathWithAndWithoutTrailingSlash) {
  EXPECT_EQ(benchmarkScratchPath("/Volumes/Data/", "u"), "/Volumes/Data/.zelmor_benchmark_u");
  EXPECT_EQ(benchmarkScratchPath("/Volumes/Data", "u"), "/Volumes/Data/.zelmor_benchmark_u");
}

TEST(DiskBenchmark, RefusalsAndFailuresAreReportedNeverSuccess) {
  QTemporaryDir folder;
  std::atomic<bool> cancelled{false};
  EXPECT_EQ(runDiskBenchmark(folder.path(), 0, cancelled).value("code"), "invalidArguments");
  EXPECT_EQ(runDiskBenchmark(folder.path(), -1, cancelled).value("code"), "invalidArguments");
  EXPECT_EQ(runDiskBenchmark(folder.path(), qint64(1) << 40, cancelled).value("code"),
            "notEnoughFreeSpace");
  EXPECT_EQ(runDiskBenchmark(folder.filePath("missing"), 8, cancelled).value("code"),
            "freeSpaceUnknown");

  const QString locked = folder.filePath("locked");
  QDir().mkpath(locked);
  ::chmod(QFile::encodeName(locked).constData(), 0500);
  const QVariantMap denied = runDiskBenchmark(locked, 8, cancelled);
  ::chmod(QFile::encodeName(locked).constData(), 0700);
  if (::geteuid() != 0) {
    EXPECT_EQ(denied.value("code"), "benchmarkFileFailed");
    EXPECT_EQ(denied.value("number").toInt(), EACCES);
  }
  EXPECT_FALSE(denied.value("success").toBool() && ::geteuid() != 0);
  EXPECT_TRUE(scratchFiles(folder.path()).isEmpty());
}

TEST(DiskBenchmark, AFailedWriteIsAWriteFailureNotACompletedRun) {
  // A file-size limit of 2 MiB makes the third block's write fail (EFBIG), as a full
  // volume would; SIGXFSZ is ignored so the write reports the error instead.
  QTemporaryDir folder;
  std::atomic<bool> cancelled{false};
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limited = saved;
  limited.rlim_cur = 2 * 1024 * 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const QVariantMap result = runDiskBenchmark(folder.path(), 8, cancelled);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(result.value("success"), false);
  EXPECT_EQ(result.value("code"), "benchmarkWriteFailed");
  EXPECT_EQ(result.value("number").toInt(), EFBIG);
  EXPECT_TRUE(scratchFiles(folder.path()).isEmpty());
}

TEST(DiskBenchmark, CancelledRunLeavesNoScratchFile) {
  QTemporaryDir folder;
  const auto usage = statVolumeUsage(folder.path());
  ASSERT_TRUE(usage);
  // Large enough that the run is still writing when the cancel lands, small enough to fit.
  const qint64 size =
      std::min<qint64>(2048, (usage->free - kBenchmarkFreeSpaceReserve) / kBenchmarkBlockBytes / 2);
  if (size < 256) GTEST_SKIP() << "too little free space for a cancellable run";
  std::atomic<bool> cancelled{false};
  QVariantMap result;
  std::thread run([&] { result = runDiskBenchmark(folder.path(), size, cancelled); });
  // Wait until the scratch file exists, then cancel mid-write.
  for (int i = 0; i < 500 && scratchFiles(folder.path()).isEmpty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  cancelled = true;
  run.join();
  EXPECT_EQ(result.value("code"), "benchmarkCancelled");
  EXPECT_EQ(result.value("message"), "Benchmark cancelled");
  EXPECT_TRUE(scratchFiles(folder.path()).isEmpty());
}

TEST(DiskBenchmark, AlreadyCancelledNeverCreatesTheFile) {
  QTemporaryDir folder;
  std::atomic<bool> cancelled{true};
  EXPECT_EQ(runDiskBenchmark(folder.path(), 8, cancelled).value("code"), "benchmarkCancelled");
  EXPECT_TRUE(scratchFiles(folder.path()).isEmpty());
}

// The channel side: one run at a time, cancellation of the running one.
struct FolderListing : DiskSource {
  QString folder;
  QVariantList listDisks() override {
    return {QVariantMap{{"deviceNode", "/dev/test"},
                        {"volumes", QVariantList{QVariantMap{{"deviceNode", "/dev/test1"},
                                                             {"mountPoint", folder}}}}}};
  }
  QVariantMap volumeInfo(const QString&) override { return {}; }
  QVariantMap mount(const QString&) override { return {}; }
  QVariantMap unmount(const QString&) override { return {}; }
  QVariantMap eject(const QString&) override { return {}; }
  QVariantMap wipeFreeSpace(const QString&, qint64) override { return {}; }
};

TEST(BenchmarkChannel, SecondRunIsBusyAndCancelStopsTheFirst) {
  QTemporaryDir folder;
  auto listing = std::make_shared<FolderListing>();
  listing->folder = folder.path();
  // The first run holds its scratch file until it is cancelled; later runs use the engine.
  std::atomic<int> runs{0};
  auto handler = std::make_shared<DiskUtilityHandler>(
      listing, [&runs](const QString& path, qint64 size, const std::atomic<bool>& cancelled) {
        if (runs++ > 0) return runDiskBenchmark(path, size, cancelled);
        QFile scratch(benchmarkScratchPath(path, "held"));
        scratch.open(QIODevice::WriteOnly);
        while (!cancelled) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        scratch.remove();
        return QVariantMap{{"success", false}, {"code", "benchmarkCancelled"}};
      });
  zmkit::MethodMessenger messenger;
  messenger.setHandler(channel::kDiskUtility,
                       [handler](const zmkit::MethodCall& c, const zmkit::MethodResult& r) {
                         handler->route(c, r);
                       });
  std::optional<zmkit::MethodReply> first;
  messenger.invokeMethod(
      channel::kDiskUtility, "runBenchmark",
      QVariantMap{{"mountPoint", folder.path()}, {"fileSizeMB", 4096}},
      [&](const zmkit::MethodReply& r) { first = r; }, zmkit::MethodMessenger::kNoLimit);
  ASSERT_TRUE(
      test::waitUntil([&] { return !scratchFiles(folder.path()).isEmpty() || first.has_value(); }));
  const QVariantMap busy =
      test::callChannel(messenger, channel::kDiskUtility, "runBenchmark",
                        QVariantMap{{"mountPoint", folder.path()}, {"fileSizeMB", 8}})
          .value.toMap();
  EXPECT_EQ(busy.value("code"), "benchmarkBusy");
  EXPECT_EQ(busy.value("success"), false);
  test::callChannel(messenger, channel::kDiskUtility, "cancelBenchmark");
  ASSERT_TRUE(test::waitUntil([&] { return first.has_value(); }, 30000));
  EXPECT_EQ(first->value.toMap().value("code"), "benchmarkCancelled");
  EXPECT_TRUE(scratchFiles(folder.path()).isEmpty());

  const QVariantMap next =
      test::callChannel(messenger, channel::kDiskUtility, "runBenchmark",
                        QVariantMap{{"mountPoint", folder.path()}, {"fileSizeMB", 8}})
          .value.toMap();
  EXPECT_EQ(next.value("code"), "benchmarkComplete")
      << "a finished run frees the slot; an old cancel does not carry over";
}

}  // namespace
}  // namespace zt::host
