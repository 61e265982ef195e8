// The disk utility's drive speed test on the workshop's disk benchmark, with 1 MiB runs in
// a temporary folder: how a run ends, the benchmark given back, a refused second start, a
// cancelled run that ends after a new start, a run that outlives its notifier, and what
// the tab's card shows for each state.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "features/files/presenters/disk_utility_view.h"
#include "features/files/state/disk_utility_notifier.h"
#include "features/tools/state/disk_bench_notifier.h"
#include "l10n/app_localizations.h"
#include "support/bridge_test_support.h"

namespace zt::app::files {
namespace {

using tools::acquireDiskBench;
using tools::DiskBenchNotifier;
using zt::app::testing::LogCapture;
using zt::app::testing::settle;

constexpr int kTinyRunMb = 1;

class SpeedTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }
  QStringList leftovers() const {
    return QDir(folder.path())
        .entryList({QStringLiteral(".zelmor_bench_*")}, QDir::Files | QDir::Hidden | QDir::System);
  }
  std::unique_ptr<DiskUtilityNotifier> makeNotifier() {
    return std::make_unique<DiskUtilityNotifier>(native::DiskUtilityChannel(messenger), kTinyRunMb);
  }

  zmkit::MethodMessenger messenger;
  QTemporaryDir folder;
};

struct RunCase {
  const char* name;
  const char* path;  // below the temporary folder; empty for the folder itself
  bool cancel;       // cancelled right after the start
  bool benchBusy;    // the workshop's benchmark is already running
  BenchmarkPhase phase;
  std::vector<BenchmarkPhase> seen;  // the phases published, in order
  bool failed;
};

TEST_F(SpeedTest, ARunEndsWithItsFiguresItsFailureOrNothingAndGivesTheBenchmarkBack) {
  constexpr BenchmarkPhase W = BenchmarkPhase::sequentialWrite, R = BenchmarkPhase::sequentialRead,
                           C = BenchmarkPhase::complete, I = BenchmarkPhase::idle;
  const RunCase cases[] = {
      {"finished", "", false, false, C, {W, R, C}, false},
      {"cancelled", "", true, false, I, {W, I}, false},
      {"missing folder", "absent", false, false, I, {W, I}, true},
      {"benchmark busy", "", false, true, I, {W, I}, false},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = *c.path ? folder.filePath(QString::fromLatin1(c.path)) : folder.path();
    std::unique_ptr<DiskUtilityNotifier> notifier = makeNotifier();
    std::vector<BenchmarkPhase> seen;
    QObject::connect(notifier.get(), &DiskUtilityNotifier::stateChanged,
                     [&] { seen.push_back(notifier->state().benchmark.phase); });
    // Held by the test too, so that the notifier's borrow can be told apart.
    std::shared_ptr<DiskBenchNotifier> bench = acquireDiskBench();
    QFuture<void> busyRun;
    if (c.benchBusy) {
      bench->setVolumePath(folder.path());
      bench->setTestSize(kTinyRunMb);
      busyRun = bench->runBenchmark();
    }
    LogCapture log;

    const QFuture<void> run = notifier->runBenchmark(path);
    if (c.cancel) notifier->cancelBenchmark();
    ASSERT_TRUE(settle(run));
    if (c.benchBusy) {
      bench->cancel();
      ASSERT_TRUE(settle(busyRun));
    }

    const BenchmarkState& state = notifier->state().benchmark;
    EXPECT_EQ(state.phase, c.phase);
    // A 1 MiB write can end before the cancel lands, so a cancelled run may show the read
    // phase on its way to idle.
    if (c.cancel) std::erase(seen, BenchmarkPhase::sequentialRead);
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(state.error.has_value(), c.failed);
    if (c.failed) {
      EXPECT_EQ(state.error->code, "failed");
      EXPECT_EQ(state.error->detail, "Bad state: " + path);
      EXPECT_TRUE(log.lines.contains("WARNING [DiskUtility] benchmark " + path +
                                     ": failed: Bad state: " + path))
          << log.lines.join('\n').toStdString();
    }
    EXPECT_EQ(state.result.has_value(), c.phase == C);
    if (state.result && bench->state().result) {
      const tools::BenchResult& measured = *bench->state().result;
      EXPECT_EQ(*state.result, (BenchmarkResult{measured.seqWriteMBps, measured.seqReadMBps,
                                                measured.randWriteIops, measured.randReadIops,
                                                measured.throughCache}));
      EXPECT_EQ(measured.testSizeMb, kTinyRunMb);
      EXPECT_EQ(measured.volumePath, path);
    }
    const std::weak_ptr<DiskBenchNotifier> given = bench;
    bench.reset();
    EXPECT_TRUE(given.expired());
    EXPECT_TRUE(leftovers().isEmpty());
  }
}

TEST_F(SpeedTest, ASecondStartDuringARunIsRefused) {
  std::unique_ptr<DiskUtilityNotifier> notifier = makeNotifier();
  const QFuture<void> run = notifier->runBenchmark(folder.path());
  const QFuture<void> second = notifier->runBenchmark(folder.filePath("absent"));
  EXPECT_TRUE(second.isFinished());
  // The first run goes on (its 1 MiB write may already be done: any running phase).
  EXPECT_TRUE(notifier->state().benchmark.isRunning());
  EXPECT_EQ(acquireDiskBench()->state().volumePath, folder.path());
  ASSERT_TRUE(settle(run));
  EXPECT_EQ(notifier->state().benchmark.phase, BenchmarkPhase::complete);
  EXPECT_FALSE(notifier->state().benchmark.error);
}

TEST_F(SpeedTest, ACancelledRunThatEndsAfterANewStartLeavesTheNewRunAlone) {
  std::unique_ptr<DiskUtilityNotifier> notifier = makeNotifier();
  const QFuture<void> cancelled = notifier->runBenchmark(folder.path());
  notifier->cancelBenchmark();
  const QFuture<void> next = notifier->runBenchmark(folder.path());
  ASSERT_TRUE(settle(cancelled));
  EXPECT_NE(notifier->state().benchmark.phase, BenchmarkPhase::idle);
  ASSERT_TRUE(settle(next));
  EXPECT_EQ(notifier->state().benchmark.phase, BenchmarkPhase::complete);
  notifier->resetBenchmark();
  EXPECT_EQ(notifier->state().benchmark, BenchmarkState{});
  EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(SpeedTest, ARunThatEndsAfterTheNotifierIsGoneIsDropped) {
  std::unique_ptr<DiskUtilityNotifier> notifier = makeNotifier();
  std::shared_ptr<DiskBenchNotifier> bench = acquireDiskBench();
  LogCapture log;
  const QFuture<void> run = notifier->runBenchmark(folder.path());
  notifier.reset();
  bench->cancel();  // the late answer: a run without figures
  ASSERT_TRUE(settle(run));
  EXPECT_TRUE(log.lines.filter("benchmark").isEmpty()) << log.lines.join('\n').toStdString();
  const std::weak_ptr<DiskBenchNotifier> given = bench;
  bench.reset();
  EXPECT_TRUE(given.expired());
  EXPECT_TRUE(leftovers().isEmpty());
}

// The test file and a reserve of 16 MiB must fit in what the volume has free before anything
// is written: a 256 MB test never fills a volume with 48 MB free.
TEST_F(SpeedTest, AVolumeWithoutRoomForTheTestFileIsNeverWritten) {
  const std::unique_ptr<AppLocalizations> l = lookupAppLocalizations(QStringLiteral("en"));
  constexpr qint64 kMiB = 1 << 20;
  const QString onFolder = "Not enough free space on " + folder.path();
  struct Case {
    const char* name;
    int sizeMb;
    std::optional<qint64> free;
    bool runs;
    QString text;
  } cases[] = {
      {"a volume smaller than the test", 256, 48 * kMiB, false,
       onFolder + ": the test file needs 272.0 MB, and 48.0 MB is free."},
      {"room for the file but not the reserve", 1, 16 * kMiB, false,
       onFolder + ": the test file needs 17.0 MB, and 16.0 MB is free."},
      {"room for both", 1, 17 * kMiB, true, ""},
      {"free space that cannot be read", 1, std::nullopt, false, "Could not determine free space."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto notifier =
        std::make_unique<DiskUtilityNotifier>(native::DiskUtilityChannel(messenger), c.sizeMb);
    std::shared_ptr<DiskBenchNotifier> bench = acquireDiskBench();
    QStringList asked;
    bench->setFreeSpaceReader([&](const QString& path) {
      asked.append(path);
      EXPECT_TRUE(leftovers().isEmpty()) << "read before the test file is made";
      return c.free;
    });
    ASSERT_TRUE(settle(notifier->runBenchmark(folder.path())));
    EXPECT_EQ(asked, QStringList{folder.path()});
    const BenchmarkState& state = notifier->state().benchmark;
    EXPECT_EQ(state.phase, c.runs ? BenchmarkPhase::complete : BenchmarkPhase::idle);
    EXPECT_EQ(state.refusedForSpace, !c.runs);
    EXPECT_EQ(bench->state().error == tools::BenchError::notEnoughSpace, !c.runs);
    // The workshop's tool says it in the same words.
    EXPECT_EQ(bench->state().errorText(*l).value_or(QString()), c.text);
    EXPECT_EQ(state.volumePath, folder.path());
    DiskUtilityState shown;
    shown.selectedVolume = Volume{};
    shown.selectedVolume->isMounted = true;
    shown.selectedVolume->mountPoint = folder.path();  // the volume measured
    shown.benchmark = state;
    EXPECT_EQ(diskUtilityView(shown, false, *l).benchErrorText, c.text);
    bench.reset();
    EXPECT_TRUE(leftovers().isEmpty());
  }
}

TEST(SpeedTestCard, ShowsTheStartTheRunOrTheRoundedFigures) {
  const std::unique_ptr<AppLocalizations> l = lookupAppLocalizations(QStringLiteral("en"));
  DiskUtilityState state;
  state.selectedVolume = Volume{};
  state.selectedVolume->isMounted = true;
  state.selectedVolume->mountPoint = QStringLiteral("/mnt/x");
  struct Case {
    BenchmarkState bench;
    bool running, hasResult;
    QString error;
    QString cachedNote = {};
  };
  const BenchmarkResult figures{1234.5, 2048.49, 35000.4, 120000.6};
  const BenchmarkResult cachedFigures{1234.5, 2048.49, 35000.4, 120000.6, true};
  const native::NativeResult failure = native::NativeResult::exception("Bad state: /mnt/x");
  const Case cases[] = {
      {{}, false, false, ""},
      {{BenchmarkPhase::idle, std::nullopt, failure}, false, false, "Failed: Bad state: /mnt/x"},
      {{BenchmarkPhase::sequentialWrite, std::nullopt, std::nullopt}, true, false, ""},
      {{BenchmarkPhase::sequentialRead, std::nullopt, std::nullopt}, true, false, ""},
      {{BenchmarkPhase::complete, figures, std::nullopt}, false, true, ""},
      {{BenchmarkPhase::complete, cachedFigures, std::nullopt},
       false,
       true,
       "",
       "The file system refused direct access, so these figures went through the system's cache "
       "and may exceed the disk's real speed."},
      {{BenchmarkPhase::complete, std::nullopt, std::nullopt}, false, false, ""},
  };
  for (const Case& c : cases) {
    state.benchmark = c.bench;
    state.benchmark.volumePath = QStringLiteral("/mnt/x");  // the selected volume's
    const DiskUtilityView view = diskUtilityView(state, false, *l);
    SCOPED_TRACE(static_cast<int>(c.bench.phase));
    EXPECT_TRUE(view.showBenchmark);
    EXPECT_EQ(view.benchRunning, c.running);
    EXPECT_EQ(view.benchHasResult, c.hasResult);
    EXPECT_EQ(view.benchErrorText, c.error);
    EXPECT_EQ(view.benchCachedNote, c.cachedNote);
    if (c.hasResult) {
      EXPECT_EQ(view.benchRows, (QList<VolumeDetailRow>{{"Sequential Write", "1235 MB/s"},
                                                        {"Sequential Read", "2048 MB/s"},
                                                        {"Random 4KB Write", "35000 IOPS"},
                                                        {"Random 4KB Read", "120001 IOPS"}}));
    }
  }
  // A run the benchmark stopped says why in words, in the user's language.
  const std::unique_ptr<AppLocalizations> german = lookupAppLocalizations(QStringLiteral("de"));
  const struct {
    tools::BenchError error;
    QString english;
    QString german;
  } stops[] = {
      {tools::BenchError::noDirectory, "Directory does not exist: /mnt/x",
       "Ordner existiert nicht: /mnt/x"},
      {tools::BenchError::permissionDenied, "Cannot write to /mnt/x: permission denied", "/mnt/x"},
  };
  for (const auto& stop : stops) {
    state.benchmark = BenchmarkState{BenchmarkPhase::idle, std::nullopt, failure, "/mnt/x"};
    state.benchmark.benchError = stop.error;
    state.benchmark.benchErrorDetail = QStringLiteral("/mnt/x");
    EXPECT_TRUE(diskUtilityView(state, false, *l).benchErrorText.startsWith(stop.english));
    const QString shown = diskUtilityView(state, false, *german).benchErrorText;
    EXPECT_TRUE(shown.contains(stop.german)) << shown.toStdString();
    EXPECT_FALSE(shown.contains("Bad state")) << shown.toStdString();
  }
  state.selectedVolume->isMounted = false;
  EXPECT_FALSE(diskUtilityView(state, false, *l).showBenchmark);
}

}  // namespace
}  // namespace zt::app::files
