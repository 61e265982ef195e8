#pragma once

#include <QString>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

enum class BenchPhase { idle, seqWrite, seqRead, randWrite, randRead, complete };

enum class BenchError { noDirectory, permissionDenied, notEnoughSpace, failed };

// Room kept free beyond the scratch file: a run never fills a volume to its last block.
inline constexpr qint64 kBenchFreeSpaceReserve = 16 << 20;

// A run refused because the folder's volume has no room for its scratch file.
struct BenchShortage {
  QString folder;
  qint64 neededBytes = 0;  // the scratch file and the reserve
  qint64 freeBytes = 0;    // what unprivileged users may still write there
  bool operator==(const BenchShortage&) const = default;

  QString text(const AppLocalizations& l10n) const;
};

// Why a run found no room: the shortage, or that the free space could not be read.
QString spaceRefusalText(const std::optional<BenchShortage>& shortage,
                         const AppLocalizations& l10n);

// The four rates of one successful run.
struct BenchResult {
  double seqReadMBps = 0;
  double seqWriteMBps = 0;
  double randReadIops = 0;
  double randWriteIops = 0;
  QString volumePath;
  int testSizeMb = 0;
  qint64 elapsedMs = 0;
  // The file system refused direct transfers: the figures went through the page cache.
  bool throughCache = false;
  bool operator==(const BenchResult&) const = default;
};

struct BenchState {
  bool isRunning = false;
  BenchPhase phase = BenchPhase::idle;
  double progress = 0;
  std::optional<BenchResult> result;
  std::optional<BenchError> error;
  std::optional<QString> errorDetail;
  // With the error notEnoughSpace; absent when the free space could not be read.
  std::optional<BenchShortage> shortage = std::nullopt;
  QString volumePath;
  int testSizeMb = 256;
  bool operator==(const BenchState&) const = default;

  // The failure in words, with its detail; none without a failure.
  std::optional<QString> errorText(const AppLocalizations& l10n) const;
};

// HOME, else "/tmp".
QString defaultBenchVolume();
// The scratch file's name for a start at `epochMs`: ".zelmor_bench_<ms>.tmp".
QString benchFileName(qint64 epochMs);
// Folder and name with one "/" between them.
QString joinBenchPath(const QString& folder, const QString& name);
// The phase's title; empty for idle and complete.
QString benchPhaseText(BenchPhase phase, const AppLocalizations& l10n);
// 1 to 4 for the four phases, 0 otherwise.
int benchStep(BenchPhase phase);

}  // namespace zt::app::tools
