// The volume panel over the host's maps: the figures and names a Linux host reports.

#include "features/files/presenters/disk_utility_view.h"

#include <gtest/gtest.h>

#include <QVariantMap>
#include <memory>

#include "features/files/models/disk_volumes.h"
#include "features/files/state/disk_utility_notifier.h"
#include "l10n/app_localizations.h"

namespace zt::app::files {
namespace {

constexpr qint64 kGiB = 1024LL * 1024 * 1024;

QString detail(const DiskUtilityView& view, const QString& label) {
  for (const VolumeDetailRow& row : view.details) {
    if (row.label == label) return row.value;
  }
  return QStringLiteral("<none>");
}

TEST(VolumePanel, ShowsWhatTheLinuxHostReads) {
  const std::unique_ptr<AppLocalizations> l = lookupAppLocalizations(QStringLiteral("en"));
  struct Case {
    const char* format;
    const char* uuid;
    qint64 used, free;
    bool ejectable;
    const char* formatText;
    const char* percent;
  };
  // 100 GiB with 5 GiB kept for the administrator: df reads 53 used, 42 available, 56 %.
  const Case cases[] = {
      {"ext4", "c0a8e3f2-71d4-4b9e-8a5c-0e9f3b6d2a71", 53 * kGiB, 42 * kGiB, false, "ext4",
       "55.8%"},
      {"vfat", "1A2B-3C4D", 10 * kGiB, 90 * kGiB, true, "FAT32", "10.0%"},
      {"Unknown", "", 0, 100 * kGiB, false, "Other", "0.0%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    DiskUtilityState state;
    state.selectedVolume = Volume::fromMap({{"deviceNode", "/dev/sdb1"},
                                            {"name", "Data"},
                                            {"mountPoint", "/media/data"},
                                            {"isMounted", true},
                                            {"format", QString::fromLatin1(c.format)},
                                            {"uuid", QString::fromLatin1(c.uuid)},
                                            {"ejectable", c.ejectable},
                                            {"totalSize", 100 * kGiB},
                                            {"usedSize", c.used},
                                            {"freeSize", c.free}});
    const DiskUtilityView view = diskUtilityView(state, false, *l);
    EXPECT_EQ(detail(view, l->files_volFormat()), QString::fromLatin1(c.formatText));
    EXPECT_EQ(detail(view, QStringLiteral("UUID")),
              *c.uuid ? QString::fromLatin1(c.uuid) : QStringLiteral("<none>"));
    EXPECT_EQ(view.percentText, QString::fromLatin1(c.percent));
    EXPECT_EQ(view.showEject, c.ejectable);
  }
}

// A finished speed test's figures and failure are shown on the card of the volume it measured;
// a run under way shows on whichever mounted volume is selected.
TEST(VolumePanel, ASpeedTestsOutcomeBelongsToItsVolume) {
  const std::unique_ptr<AppLocalizations> l = lookupAppLocalizations(QStringLiteral("en"));
  const auto mountedAt = [](const char* mountPoint) {
    return Volume::fromMap(
        {{"deviceNode", QStringLiteral("/dev/") + QString::fromLatin1(mountPoint + 1)},
         {"mountPoint", QString::fromLatin1(mountPoint)},
         {"isMounted", true},
         {"totalSize", 100 * kGiB},
         {"usedSize", 10 * kGiB},
         {"freeSize", 90 * kGiB}});
  };
  const native::NativeResult failure =
      native::NativeResult::exception(QStringLiteral("Bad state: noDirectory"));
  const struct {
    const char* what;
    BenchmarkState bench;
    const char* selected;
    bool error, result, running;
  } cases[] = {
      {"failure, its volume",
       {BenchmarkPhase::idle, std::nullopt, failure, "/vault"},
       "/vault",
       true,
       false,
       false},
      {"failure, another volume",
       {BenchmarkPhase::idle, std::nullopt, failure, "/vault"},
       "/backup",
       false,
       false,
       false},
      {"figures, its volume",
       {BenchmarkPhase::complete, BenchmarkResult{1, 2, 3, 4}, std::nullopt, "/vault"},
       "/vault",
       false,
       true,
       false},
      {"figures, another volume",
       {BenchmarkPhase::complete, BenchmarkResult{1, 2, 3, 4}, std::nullopt, "/vault"},
       "/backup",
       false,
       false,
       false},
      {"running, another volume",
       {BenchmarkPhase::sequentialRead, std::nullopt, std::nullopt, "/vault"},
       "/backup",
       false,
       false,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DiskUtilityState state;
    state.benchmark = c.bench;
    state.selectedVolume = mountedAt(c.selected);
    const DiskUtilityView view = diskUtilityView(state, false, *l);
    EXPECT_EQ(!view.benchErrorText.isEmpty(), c.error);
    EXPECT_EQ(view.benchHasResult, c.result);
    EXPECT_EQ(view.benchRunning, c.running);
  }
}

// What a volume of each role offers: the ESP and swap are the system's; swap in use says so;
// usage that cannot be read is said, never shown as 0 B used of 0 B.
TEST(VolumePanel, EachRoleOffersWhatItAllows) {
  const std::unique_ptr<AppLocalizations> l = lookupAppLocalizations(QStringLiteral("en"));
  const struct {
    const char* what;
    QVariantMap host;
    const char* mountPoint;
    bool unmount, mount, speedTest, usage;
    const char* usageUnknown;
  } cases[] = {
      {"ESP",
       {{"role", "EFI"},
        {"isSystemVolume", true},
        {"mountPoint", "/boot/efi"},
        {"isMounted", true}},
       "/boot/efi",
       false,
       false,
       false,
       true,
       ""},
      {"swap in use",
       {{"role", "Swap"}, {"isSystemVolume", true}, {"swapActive", true}},
       "In use as swap",
       false,
       false,
       false,
       false,
       ""},
      {"swap unused",
       {{"role", "Swap"}, {"isSystemVolume", true}},
       "Not mounted",
       false,
       false,
       false,
       false,
       ""},
      {"usage unreadable",
       {{"mountPoint", "/mnt/vault"}, {"isMounted", true}, {"usageKnown", false}},
       "/mnt/vault",
       true,
       false,
       true,
       false,
       "Used and free space could not be read"},
      {"not mounted", {}, "Not mounted", false, true, false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QVariantMap host = c.host;
    host.insert("deviceNode", "/dev/sda9");
    host.insert("totalSize", 100 * kGiB);
    if (host.value("isMounted").toBool() && host.value("usageKnown", true).toBool()) {
      host.insert("usedSize", 10 * kGiB);
      host.insert("freeSize", 90 * kGiB);
    }
    DiskUtilityState state;
    state.selectedVolume = Volume::fromMap(host);
    const DiskUtilityView view = diskUtilityView(state, true, *l);
    EXPECT_EQ(detail(view, l->files_volMountPoint()), QString::fromUtf8(c.mountPoint));
    EXPECT_EQ(view.showUnmount, c.unmount);
    EXPECT_EQ(view.showMount, c.mount);
    EXPECT_EQ(view.showBenchmark, c.speedTest);
    EXPECT_EQ(view.showUsage, c.usage);
    EXPECT_EQ(view.usageUnknownText, QString::fromUtf8(c.usageUnknown));
  }
}

}  // namespace
}  // namespace zt::app::files
