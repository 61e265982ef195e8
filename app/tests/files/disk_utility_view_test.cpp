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

}  // namespace
}  // namespace zt::app::files
