#include "features/files/presenters/disk_utility_view.h"

#include <algorithm>

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/readings.h"
#include "shared/utils/shown_name.h"
#include "theme/zm_glyph.h"

namespace zt::app::files {

namespace {

QString volumeName(const Volume& volume) {
  return shownPlainName(volume.name && !volume.name->isEmpty() ? *volume.name : volume.deviceNode);
}

int systemRoleCount(const QList<PhysicalDisk>& disks) {
  int count = 0;
  for (const PhysicalDisk& disk : disks) {
    for (const Volume& volume : disk.volumes) count += volume.isSystemRole() ? 1 : 0;
  }
  return count;
}

QList<VolumeTreeRow> treeRows(const DiskUtilityState& state, bool showSystem,
                              const AppLocalizations& l) {
  QList<VolumeTreeRow> rows;
  for (const PhysicalDisk& disk : state.disks) {
    QList<VolumeTreeRow> volumes;
    for (const Volume& volume : disk.volumes) {
      if (!showSystem && volume.isSystemRole()) continue;
      VolumeTreeRow row;
      row.icon = volume.isMounted ? kit::ZmGlyph::HardDrive : kit::ZmGlyph::Disc;
      row.title = volumeName(volume);
      row.deviceNode = volume.deviceNode;
      row.selected = state.selectedVolume && state.selectedVolume->deviceNode == volume.deviceNode;
      row.systemRole = volume.isSystemRole();
      row.hint = volumeRoleHint(l, volume.role).value_or(QString());
      if (volume.totalSize > 0 && volume.isMounted && volume.usageKnown)
        row.detail = formatBytes(volume.usedSize);
      volumes.append(row);
    }
    if (volumes.isEmpty()) continue;
    VolumeTreeRow heading;
    heading.isDisk = true;
    heading.icon = disk.isInternal ? kit::ZmGlyph::HardDrive : kit::ZmGlyph::Plug;
    heading.title = shownPlainName(disk.name.isEmpty() ? disk.deviceNode : disk.name);
    heading.detail = diskSizeLine(l, disk);
    heading.deviceNode = disk.deviceNode;
    rows.append(heading);
    rows.append(volumes);
  }
  return rows;
}

QString wholeRate(double value, const QString& unit) {
  return QString::number(qRound64(value)) + QLatin1Char(' ') + unit;
}

// The folder a speed test of the volume measures.
QString speedTestPath(const Volume& volume) {
  return volume.mountPoint.value_or(QStringLiteral("/"));
}

// The figures and the failure of a finished speed test belong to the volume it measured: the
// card of another volume shows its start view.
void addBenchmark(DiskUtilityView& view, BenchmarkState bench, const std::optional<Volume>& volume,
                  const AppLocalizations& l) {
  if (!bench.isRunning() && (!volume || bench.volumePath != speedTestPath(*volume))) {
    bench = BenchmarkState{};
  }
  view.benchTitle = l.files_benchmark();
  view.benchDescription = l.files_benchmarkDesc();
  view.benchStartLabel = l.files_benchmarkStart();
  view.benchRunningText = l.files_benchmarking();
  view.benchRunAgainLabel = l.files_benchmarkRunAgain();
  view.benchRunning = bench.isRunning();
  view.benchHasResult = !view.benchRunning && bench.result.has_value();
  if (view.benchHasResult) {
    const QString mbps = QStringLiteral("MB/s"), iops = QStringLiteral("IOPS");
    view.benchRows = {{l.toolBench_phaseSeqWrite(), wholeRate(bench.result->seqWriteMBps, mbps)},
                      {l.toolBench_phaseSeqRead(), wholeRate(bench.result->seqReadMBps, mbps)},
                      {l.toolBench_phaseRandWrite(), wholeRate(bench.result->randWriteIops, iops)},
                      {l.toolBench_phaseRandRead(), wholeRate(bench.result->randReadIops, iops)}};
    if (bench.result->throughCache) view.benchCachedNote = l.toolBench_cachedNote();
  }
  if (bench.refusedForSpace) {
    view.benchErrorText = tools::spaceRefusalText(bench.shortage, l);
  } else if (bench.error) {
    view.benchErrorText = bench.error->errorText(l);
  }
}

void addDetails(DiskUtilityView& view, const Volume& volume, const AppLocalizations& l) {
  view.volumeTitle = shownPlainName(volume.name.value_or(volume.deviceNode));
  view.details.append(
      {l.files_volFormat(), volume.otherFormat.value_or(volumeFormatName(l, volume.format))});
  if (volume.isEncrypted) view.details.append({l.files_volEncryption(), l.files_volEncrypted()});
  view.details.append({l.files_volMountPoint(), volume.swapActive ? l.files_volInSwapUse()
                                                : volume.mountPoint
                                                    ? shownPlainName(*volume.mountPoint)
                                                    : l.files_volNotMounted()});
  view.details.append({l.files_volDevice(), volume.deviceNode});
  if (volume.role) view.details.append({l.files_volRole(), volumeRoleText(l, *volume.role)});
  if (volume.uuid && !volume.uuid->isEmpty())
    view.details.append({l.files_volUuid(), *volume.uuid});
  view.showUsage = volume.totalSize > 0 && volume.isMounted && volume.usageKnown;
  if (volume.isMounted && !volume.usageKnown) view.usageUnknownText = l.files_volUsageUnknown();
  if (view.showUsage) {
    const double percent = diskPercentUsed(volume.usedSize, volume.freeSize).value_or(0);
    view.usedFraction = std::clamp(percent / 100.0, 0.0, 1.0);
    view.usedText = l.files_volUsed(formatBytes(volume.usedSize));
    view.freeText = l.files_volFree(formatBytes(volume.freeSize));
    view.percentText = formatDecimal(percent, 1) + QLatin1Char('%');
    view.usageLevel = usageLevelOf(percent);
  }
  view.showUnmount = volume.offersUnmount();
  view.showMount = volume.offersMount();
  view.showEject = volume.ejectable;
  view.showBenchmark = volume.offersSpeedTest();
  view.showWipe = volume.isMounted;
  view.wipeAvailable = volume.canWipeFreeSpace;
  view.wipeDialogText = l.files_wipeDialogContent(
      plainNameInSentence(volume.name.value_or(volume.deviceNode)), formatBytes(volume.freeSize));
}

}  // namespace

int usageLevelOf(double percent) {
  if (percent > 90.0) return 2;
  if (percent > 70.0) return 1;
  return 0;
}

DiskUtilityView diskUtilityView(const DiskUtilityState& state, bool showSystemVolumes,
                                const AppLocalizations& l) {
  DiskUtilityView view;
  view.loadingOnly = state.isLoadingDisks && state.disks.isEmpty();
  view.refreshing = state.isLoadingDisks && !state.disks.isEmpty();
  view.loadingText = l.common_loading();
  view.title = l.files_diskUtilityTitle();
  const int systemCount = systemRoleCount(state.disks);
  view.showToggle = systemCount > 0 || showSystemVolumes;
  view.toggleLabel =
      showSystemVolumes ? l.files_hideSystemVolumes() : l.files_showSystemVolumes(systemCount);
  view.refreshLabel = l.common_refresh();
  view.rows = treeRows(state, showSystemVolumes, l);
  view.noVolumes = l.files_noUserVolumes();
  const bool listingFailed = state.error && state.errorDeviceNode.isEmpty();
  view.showNoVolumes = view.rows.isEmpty() && !(listingFailed && state.disks.isEmpty());
  view.selectHint = l.files_selectVolumeForDetails();
  view.mountLabel = l.files_volMount();
  view.unmountLabel = l.files_volUnmount();
  view.ejectLabel = l.files_volEject();
  view.closeLabel = l.common_close();
  view.cancelLabel = l.common_cancel();
  view.okLabel = l.common_ok();
  view.wipeTitle = l.files_wipeTitle();
  view.wipeDescription = l.files_wipeDesc();
  view.wipeNote = l.files_wipeSsdNote();
  view.wipingText = l.files_wiping();
  view.wipeDoneText = l.files_wipeComplete();
  view.wipeStartLabel = l.files_wipeStart();
  view.wipeUnavailableText = l.maintResult_notAvailable();
  view.wipeLevels = {{l.files_wipeLevelZeroFillLabel(), l.files_wipeLevelZeroFillDesc()},
                     {l.files_wipeLevelRandomLabel(), l.files_wipeLevelRandomDesc()},
                     {l.files_wipeLevelDodLabel(), l.files_wipeLevelDodDesc()},
                     {l.files_wipeLevelGutmannLabel(), l.files_wipeLevelGutmannDesc()}};
  view.hasSelection = state.selectedVolume.has_value();
  if (view.hasSelection) addDetails(view, *state.selectedVolume, l);
  const QString selected = view.hasSelection ? state.selectedVolume->deviceNode : QString();
  view.showListError = state.error.has_value() && state.errorDeviceNode.isEmpty();
  if (view.showListError) view.listErrorText = state.error->errorText(l);
  view.showError = state.error.has_value() && !state.errorDeviceNode.isEmpty() &&
                   state.errorDeviceNode == selected;
  if (view.showError) view.errorText = state.error->errorText(l);
  if (state.runningAction) {
    view.actionRunning = true;
    switch (state.runningAction->kind) {
      case VolumeActionKind::mount:
        view.actionRunningText = l.files_volMounting();
        break;
      case VolumeActionKind::unmount:
        view.actionRunningText = l.files_volUnmounting();
        break;
      case VolumeActionKind::eject:
        view.actionRunningText = l.files_volEjecting();
        break;
    }
  }
  view.showNotice = state.notice && (!view.hasSelection || state.notice->deviceNode == selected);
  if (view.showNotice) view.noticeText = state.notice->result.text(l).value_or(l.common_done());
  addBenchmark(view, state.benchmark, state.selectedVolume, l);
  view.wiping = state.wipe.isRunning;
  view.wipeDone = !state.wipe.isRunning && state.wipe.isDone;
  if (state.wipe.error) view.wipeErrorText = state.wipe.error->errorText(l);
  return view;
}

}  // namespace zt::app::files
