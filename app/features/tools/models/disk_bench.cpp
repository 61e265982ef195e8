#include "features/tools/models/disk_bench.h"

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::tools {

std::optional<QString> BenchState::errorText(const AppLocalizations& l10n) const {
  if (!error) return std::nullopt;
  const QString detail = errorDetail.value_or(QString());
  switch (*error) {
    case BenchError::noDirectory:
      return l10n.toolBench_errorNoDir(detail);
    case BenchError::permissionDenied:
      return l10n.toolBench_errorPermission(detail);
    case BenchError::notEnoughSpace:
      return spaceRefusalText(shortage, l10n);
    case BenchError::failed:
      break;
  }
  return l10n.toolBench_errorFailed(detail);
}

QString BenchShortage::text(const AppLocalizations& l10n) const {
  return l10n.toolBench_errorNoSpace(folder, formatBytes(neededBytes), formatBytes(freeBytes));
}

QString spaceRefusalText(const std::optional<BenchShortage>& shortage,
                         const AppLocalizations& l10n) {
  return shortage ? shortage->text(l10n) : l10n.diskResult_freeSpaceUnknown();
}

QString defaultBenchVolume() {
  const QString home = qEnvironmentVariable("HOME");
  return qEnvironmentVariableIsSet("HOME") ? home : QStringLiteral("/tmp");
}

QString benchFileName(qint64 epochMs) {
  return QStringLiteral(".zelmor_bench_") + QString::number(epochMs) + QStringLiteral(".tmp");
}

QString joinBenchPath(const QString& folder, const QString& name) {
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString benchPhaseText(BenchPhase phase, const AppLocalizations& l10n) {
  switch (phase) {
    case BenchPhase::seqWrite:
      return l10n.toolBench_phaseSeqWrite();
    case BenchPhase::seqRead:
      return l10n.toolBench_phaseSeqRead();
    case BenchPhase::randWrite:
      return l10n.toolBench_phaseRandWrite();
    case BenchPhase::randRead:
      return l10n.toolBench_phaseRandRead();
    case BenchPhase::idle:
    case BenchPhase::complete:
      break;
  }
  return {};
}

int benchStep(BenchPhase phase) {
  switch (phase) {
    case BenchPhase::seqWrite:
      return 1;
    case BenchPhase::seqRead:
      return 2;
    case BenchPhase::randWrite:
      return 3;
    case BenchPhase::randRead:
      return 4;
    case BenchPhase::idle:
    case BenchPhase::complete:
      break;
  }
  return 0;
}

}  // namespace zt::app::tools
