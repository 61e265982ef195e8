// The disk benchmark on real files in a temporary folder: a 4 MiB run through its four
// phases, the refusals (missing folder, refused folder, a taken scratch name), cancel,
// disposal and a run started right after a cancel.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "features/tools/presenters/disk_bench_tool_view.h"
#include "features/tools/state/disk_bench_notifier.h"
#include "hardware_fakes.h"
#include "l10n/app_localizations.h"
#include "support/qt_app.h"
#include "support/view_driver.h"

namespace zt::app::tools {
namespace {

using testing::english;
using zt::test::pumpUntil;

struct Step {
  BenchPhase phase;
  double progress;
};

// Whether the file system of a folder lets a file be opened for direct transfers.
bool takesDirectTransfers(const QString& folder) {
  const QByteArray probe = QFile::encodeName(folder + QStringLiteral("/direct-probe"));
  const int fd = ::open(probe.constData(), O_RDWR | O_CREAT | O_DIRECT, 0600);
  ::unlink(probe.constData());
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

class DiskBench : public ::testing::Test {
 protected:
  void SetUp() override {
    zt::test::ensureQtApp();
    ASSERT_TRUE(folder.isValid());
    bench = std::make_unique<DiskBenchNotifier>();
    watch(*bench);
    bench->setVolumePath(folder.path());
    bench->setTestSize(4);
  }
  void watch(DiskBenchNotifier& notifier) {
    QObject::connect(&notifier, &DiskBenchNotifier::stateChanged, &notifier, [this, &notifier] {
      steps.push_back({notifier.state().phase, notifier.state().progress});
    });
  }
  QStringList leftovers() const {
    return QDir(folder.path())
        .entryList({QStringLiteral(".zelmor_bench_*")}, QDir::Files | QDir::Hidden | QDir::System);
  }
  bool waitForPhase(BenchPhase phase) {
    return pumpUntil([&] { return bench->state().phase == phase; });
  }

  QTemporaryDir folder;
  std::unique_ptr<DiskBenchNotifier> bench;
  std::vector<Step> steps;
};

TEST_F(DiskBench, AFourMegabyteRunGoesThroughItsPhasesAndLeavesNothingBehind) {
  steps.clear();
  QFuture<void> run = bench->runBenchmark();
  EXPECT_TRUE(bench->state().isRunning);
  bench->runBenchmark();  // a second start while running changes nothing
  ASSERT_TRUE(pumpUntil([&] { return run.isFinished(); }));

  const BenchState& state = bench->state();
  EXPECT_FALSE(state.isRunning);
  EXPECT_EQ(state.phase, BenchPhase::complete);
  EXPECT_EQ(state.progress, 1.0);
  ASSERT_TRUE(state.result.has_value());
  EXPECT_EQ(state.result->testSizeMb, 4);
  EXPECT_EQ(state.result->volumePath, folder.path());
  EXPECT_GE(state.result->seqWriteMBps, 0);
  EXPECT_GE(state.result->randReadIops, 0);
  EXPECT_FALSE(state.errorText(english()).has_value());
  EXPECT_TRUE(leftovers().isEmpty());
  // Direct transfers wherever the file system takes them, so the page cache is not measured.
  EXPECT_EQ(state.result->throughCache, !takesDirectTransfers(folder.path()));

  // Every phase begins at 0; the random phases move in steps of 50 operations.
  std::vector<BenchPhase> order;
  std::vector<double> randomWrites;
  for (const Step& step : steps) {
    if (order.empty() || order.back() != step.phase) {
      order.push_back(step.phase);
      EXPECT_TRUE(step.progress == 0 || step.phase == BenchPhase::complete);
    } else if (step.phase == BenchPhase::randWrite) {
      randomWrites.push_back(step.progress);
    }
  }
  EXPECT_EQ(order, (std::vector<BenchPhase>{BenchPhase::seqWrite, BenchPhase::seqRead,
                                            BenchPhase::randWrite, BenchPhase::randRead,
                                            BenchPhase::complete}));
  ASSERT_EQ(randomWrites.size(), 20u);
  EXPECT_DOUBLE_EQ(randomWrites.front(), 0.001);
  EXPECT_DOUBLE_EQ(randomWrites.back(), 0.951);
}

TEST_F(DiskBench, AMissingFolderOrAFileIsNoDirectoryAndWritesNothing) {
  QFile file(folder.filePath(QStringLiteral("plain.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  for (const QString& path : {folder.filePath(QStringLiteral("absent")), file.fileName()}) {
    bench->setVolumePath(path);
    QFuture<void> run = bench->runBenchmark();
    ASSERT_TRUE(run.isFinished());
    const BenchState& state = bench->state();
    EXPECT_FALSE(state.isRunning);
    EXPECT_EQ(state.phase, BenchPhase::idle);
    EXPECT_EQ(state.error, BenchError::noDirectory);
    EXPECT_EQ(state.errorText(english()), QStringLiteral("Directory does not exist: ") + path);
  }
  EXPECT_TRUE(leftovers().isEmpty());
}

// Makes the folder refuse new files: read-only for a user, immutable for root.
bool refuseWrites(const QString& path, bool refuse) {
  if (::geteuid() != 0) {
    return QFile::setPermissions(
        path, refuse ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = refuse ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

TEST_F(DiskBench, AFolderThatRefusesFilesIsPermissionDenied) {
  const QString locked = folder.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkpath(locked));
  if (!refuseWrites(locked, true)) GTEST_SKIP() << "this file system cannot refuse root";
  bench->setVolumePath(locked);
  QFuture<void> run = bench->runBenchmark();
  ASSERT_TRUE(pumpUntil([&] { return run.isFinished(); }));
  refuseWrites(locked, false);
  EXPECT_EQ(bench->state().error, BenchError::permissionDenied);
  EXPECT_EQ(bench->state().errorDetail, locked);
  EXPECT_EQ(bench->state().phase, BenchPhase::idle);
  EXPECT_TRUE(
      QDir(locked).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST_F(DiskBench, ANameThatIsTakenIsNeverOpened) {
  // Links at every scratch name of the next seconds point at a file that must stay intact.
  const QString victim = folder.filePath(QStringLiteral("victim"));
  QFile file(victim);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("keep me");
  file.close();
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  for (qint64 stamp = now; stamp < now + 3000; ++stamp) {
    ASSERT_TRUE(QFile::link(victim, folder.filePath(benchFileName(stamp))));
  }
  QFuture<void> run = bench->runBenchmark();
  ASSERT_TRUE(pumpUntil([&] { return run.isFinished(); }));
  EXPECT_EQ(bench->state().error, BenchError::failed);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("keep me"));
  EXPECT_EQ(leftovers().size(), 3000);
}

TEST_F(DiskBench, CancelStopsAtOnceAndAfterwardsNothingArrives) {
  bench->setTestSize(64);
  QFuture<void> run = bench->runBenchmark();
  ASSERT_TRUE(waitForPhase(BenchPhase::randWrite));
  bench->cancel();
  EXPECT_FALSE(bench->state().isRunning);
  EXPECT_EQ(bench->state().phase, BenchPhase::idle);
  EXPECT_TRUE(leftovers().isEmpty());
  ASSERT_TRUE(pumpUntil([&] { return run.isFinished(); }));
  EXPECT_EQ(bench->state().phase, BenchPhase::idle);
  EXPECT_FALSE(bench->state().result.has_value());
  EXPECT_FALSE(bench->state().error.has_value());
}

TEST_F(DiskBench, ARunStartedRightAfterACancelIsLeftAlone) {
  bench->setTestSize(64);
  QFuture<void> first = bench->runBenchmark();
  ASSERT_TRUE(waitForPhase(BenchPhase::seqRead));
  bench->cancel();
  bench->setTestSize(4);
  QFuture<void> second = bench->runBenchmark();
  ASSERT_TRUE(pumpUntil([&] { return first.isFinished() && second.isFinished(); }));
  ASSERT_TRUE(bench->state().result.has_value());
  EXPECT_EQ(bench->state().result->testSizeMb, 4);
  EXPECT_EQ(bench->state().phase, BenchPhase::complete);
  EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(DiskBench, DisposalDuringARunRemovesTheScratchFile) {
  bench->setTestSize(64);
  QFuture<void> run = bench->runBenchmark();
  ASSERT_TRUE(waitForPhase(BenchPhase::seqRead));
  bench.reset();
  EXPECT_TRUE(leftovers().isEmpty());
  ASSERT_TRUE(pumpUntil([&] { return run.isFinished(); }));
  EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(DiskBench, CancelWhileIdleKeepsTheResult) {
  QFuture<void> run = bench->runBenchmark();
  ASSERT_TRUE(pumpUntil([&] { return run.isFinished(); }));
  bench->cancel();
  EXPECT_EQ(bench->state().phase, BenchPhase::idle);
  EXPECT_TRUE(bench->state().result.has_value());
}

TEST(DiskBenchModel, NamesTextsAndSteps) {
  EXPECT_EQ(joinBenchPath(QStringLiteral("/data/"), benchFileName(42)),
            QStringLiteral("/data/.zelmor_bench_42.tmp"));
  EXPECT_EQ(joinBenchPath(QStringLiteral("/data"), QStringLiteral("x")), QStringLiteral("/data/x"));
  const AppLocalizations& en = english();
  BenchState state;
  state.error = BenchError::failed;
  EXPECT_EQ(state.errorText(en), QStringLiteral("Benchmark failed: "));
  state.error = BenchError::permissionDenied;
  state.errorDetail = QStringLiteral("/Volumes/X");
  EXPECT_EQ(state.errorText(en),
            QStringLiteral("Cannot write to /Volumes/X: permission denied. Pick a folder you can "
                           "write to; a drive root needs administrator rights."));
  EXPECT_EQ(benchStep(BenchPhase::randWrite), 3);
  EXPECT_EQ(benchStep(BenchPhase::complete), 0);
}

TEST(DiskBenchView, WordsTheToolbarRunAndResults) {
  const AppLocalizations& en = english();
  BenchState state;
  state.volumePath = QStringLiteral("/home/ada");
  DiskBenchToolView idle = diskBenchToolView(state, en, QStringLiteral("/home/ada"));
  EXPECT_EQ(idle.body, QStringLiteral("idle"));
  EXPECT_EQ(idle.mainLabel, QStringLiteral("Run Benchmark"));
  EXPECT_EQ(idle.idleHint, QStringLiteral("Press Run Benchmark to start"));
  EXPECT_TRUE(idle.sizes.at(0).selected);
  EXPECT_EQ(idle.paths.at(0).value, QStringLiteral("/home/ada"));

  state.isRunning = true;
  state.phase = BenchPhase::randWrite;
  state.progress = 0.351;
  DiskBenchToolView running = diskBenchToolView(state, en, {});
  EXPECT_EQ(running.mainLabel, QStringLiteral("Cancel"));
  EXPECT_EQ(running.stepText, QStringLiteral("Step 3 of 4"));
  EXPECT_EQ(running.phaseTitle, QStringLiteral("Random 4KB Write"));
  EXPECT_EQ(running.percent, QStringLiteral("35%"));
  EXPECT_EQ(running.steps.at(1).mark, QStringLiteral("done"));
  EXPECT_EQ(running.steps.at(2).mark, QStringLiteral("current"));
  EXPECT_EQ(running.steps.at(3).mark, QStringLiteral("todo"));

  state.isRunning = false;
  state.phase = BenchPhase::complete;
  state.result = BenchResult{1234.56, 600, 2500.4, 1250, QStringLiteral("/home/ada"), 512, 8349};
  DiskBenchToolView done = diskBenchToolView(state, en, {});
  EXPECT_EQ(done.body, QStringLiteral("results"));
  EXPECT_EQ(done.summary, QStringLiteral("512 MB test | 8.3s"));
  EXPECT_EQ(done.metrics.at(0).value, QStringLiteral("1234.6"));
  EXPECT_EQ(done.metrics.at(2).value, QStringLiteral("2500"));
  EXPECT_EQ(done.metrics.at(2).tooltip, QStringLiteral("Rand. Read: 2500 IOPS"));
  EXPECT_DOUBLE_EQ(done.metrics.at(2).share, 1.0);
  EXPECT_EQ(done.cachingNote, QStringLiteral("Results may vary due to OS caching and background "
                                             "activity. Volume: /home/ada"));
  EXPECT_EQ(done.cachedNote, QString());

  state.result->throughCache = true;
  EXPECT_EQ(diskBenchToolView(state, en, {}).cachedNote,
            QStringLiteral("The file system refused direct access, so these figures went through "
                           "the system's cache and may exceed the disk's real speed."));
}

}  // namespace
}  // namespace zt::app::tools
