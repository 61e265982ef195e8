#include "core/native/native_result.h"

#include <gtest/gtest.h>

#include "l10n/catalogue_fixture.h"

namespace zt::app::native {
namespace {

using app::testing::catalogue;

NativeResult result(const QVariantMap& map) {
  auto parsed = NativeResult::fromMap(map);
  EXPECT_TRUE(parsed.has_value());
  return parsed.value_or(NativeResult{});
}

TEST(NativeResultCode, ParsesEveryNameExactly) {
  for (int i = 0; i < kNativeResultCodeCount; ++i) {
    const auto code = static_cast<NativeResultCode>(i);
    EXPECT_EQ(parseNativeResultCode(nativeResultCodeName(code)), code);
  }
  EXPECT_EQ(nativeResultCodeName(NativeResultCode::restorePointsUnreadable),
            u"restorePointsUnreadable");
  EXPECT_EQ(parseNativeResultCode(QStringLiteral("INVALID_ARGS")), std::nullopt);
  EXPECT_EQ(parseNativeResultCode(QStringLiteral("dnsFlushed")), std::nullopt);
}

struct Row {
  const char* name;
  QVariantMap map;
  std::optional<QString> expected;
};

// clang-format off
const Row kRows[] = {
    {"done", {{"code", "done"}}, "Done"},
    {"launched", {{"code", "launched"}}, "Action launched"},
    {"cancelled", {{"code", "cancelledByUser"}}, "Cancelled by the user"},
    {"failed with detail", {{"code", "failed"}, {"detail", " disk busy "}}, "Failed: disk busy"},
    {"failed, blank detail", {{"code", "failed"}, {"detail", "   "}}, "Error"},
    {"exit code", {{"code", "failedWithExitCode"}, {"number", 2}}, "Failed with exit code 2"},
    {"still running", {{"code", "stillRunning"}, {"number", 30}}, "Still running after 30 seconds. It may still finish in the background."},
    {"elevation", {{"code", "elevationFailed"}, {"number", -60005}}, "Failed to execute elevated command (error -60005)"},
    {"command missing", {{"code", "commandNotFound"}, {"arg", "udisksctl"}}, "udisksctl is not installed"},
    {"unknown action", {{"code", "unknownAction"}, {"arg", "defrag"}}, "Unknown action: defrag"},
    {"invalid arguments", {{"code", "invalidArguments"}}, "Error"},
    {"not available", {{"code", "notAvailable"}}, "Not available on this platform"},
    {"no response", {{"code", "noResponse"}}, "No response from the system"},
    {"not a drive letter", {{"code", "notADriveLetter"}, {"arg", "QQ"}}, "Not a drive letter: \u2068QQ\u2069"},
    {"fixed drive", {{"code", "fixedDrive"}, {"arg", "C:"}}, "Windows cannot unmount a fixed drive (\u2068C:\u2069) while it is running. Use Disk Management to change the drive letter instead."},
    {"not removable", {{"code", "notRemovable"}, {"arg", "D:"}}, "\u2068D:\u2069 is not removable media."},
    {"eject needs admin", {{"code", "ejectNeedsAdmin"}, {"arg", "E:"}}, "Access denied opening \u2068E:\u2069. Ejecting a volume needs Administrator rights."},
    {"open failed", {{"code", "volumeOpenFailed"}, {"arg", "E:"}, {"number", 5}}, "Could not open \u2068E:\u2069 (error 5)"},
    {"in use", {{"code", "volumeInUse"}, {"arg", "E:"}, {"number", 32}}, "Could not lock \u2068E:\u2069: a file on it is still open (error 32)"},
    {"dismount failed, no number", {{"code", "dismountFailed"}, {"arg", "E:"}}, "Could not dismount \u2068E:\u2069 (error 0)"},
    {"dismounted not ejected", {{"code", "dismountedNotEjected"}, {"arg", "E:"}, {"number", 1}}, "\u2068E:\u2069 was dismounted and is safe to remove, but the drive would not eject it (error 1)"},
    {"unmounted", {{"code", "volumeUnmounted"}, {"arg", "USB"}}, "\u2068USB\u2069 unmounted and safe to remove"},
    {"unmounted, no volume", {{"code", "volumeUnmounted"}}, "Done"},
    {"ejected", {{"code", "diskEjected"}, {"arg", "USB"}}, "\u2068USB\u2069 ejected"},
    {"ejected, blank volume", {{"code", "diskEjected"}, {"arg", " "}}, "Done"},
    {"mounted", {{"code", "volumeMounted"}, {"arg", "USB"}}, "\u2068USB\u2069 mounted"},
    {"mounted, no volume", {{"code", "volumeMounted"}}, "Done"},
    {"disk management", {{"code", "mountNeedsDiskManagement"}}, "Windows assigns drive letters through Disk Management. Zelmor Tarvo cannot mount a volume that has no letter."},
    {"bench complete", {{"code", "benchmarkComplete"}}, "Benchmark complete"},
    {"bench cancelled", {{"code", "benchmarkCancelled"}}, "Benchmark cancelled"},
    {"bench admin", {{"code", "benchmarkNeedsAdmin"}, {"arg", "C:\\"}}, "Cannot write to C:\\: permission denied. Benchmarking a drive root needs Administrator rights."},
    {"bench file", {{"code", "benchmarkFileFailed"}, {"number", 112}}, "Failed to create benchmark file (error 112)"},
    {"out of memory", {{"code", "outOfMemory"}}, "Out of memory"},
    {"bench write", {{"code", "benchmarkWriteFailed"}, {"number", 1234567}}, "Write failed partway through (error 1234567)"},
    {"free space unknown", {{"code", "freeSpaceUnknown"}}, "Could not determine free space."},
    {"not enough space", {{"code", "notEnoughFreeSpace"}}, "Not enough free space to wipe safely."},
    {"wiped", {{"code", "freeSpaceWiped"}, {"number", 2048.7}}, "Free space wiped (2048 MiB)."},
    {"restore not created", {{"code", "restorePointNotCreated"}}, "Could not create a restore point. Windows allows only one per 24 hours by default, and System Protection must be turned on for the system drive."},
    {"restore unreadable", {{"code", "restorePointsUnreadable"}}, "Windows did not list the restore points. Listing them needs administrator rights, and System Protection must be turned on for the system drive."},
    {"unlisted code", {{"code", "dnsFlushed"}, {"message", " DNS flushed by host "}}, "DNS flushed by host"},
    {"blank code", {{"code", "   "}, {"message", "Volume busy"}}, "Volume busy"},
    {"blank code and message", {{"code", " "}, {"message", " "}}, std::nullopt},
};
// clang-format on

TEST(NativeResult, CodeToMessageTable) {
  const auto en = catalogue("en");
  for (const Row& row : kRows) EXPECT_EQ(result(row.map).text(*en), row.expected) << row.name;
}

TEST(NativeResult, ErrorTextFallsBackToTheCommonError) {
  const auto de = catalogue("de");
  EXPECT_EQ(result({{"message", "  "}}).errorText(*de), de->common_error());
  EXPECT_EQ(result({{"code", "notAvailable"}}).errorText(*de),
            u"Auf dieser Plattform nicht verfügbar");
}

TEST(NativeResult, LocalisesDiskAndRestoreTexts) {
  const NativeResult dismount = result({{"code", "dismountFailed"}, {"arg", "E:"}, {"number", 5}});
  EXPECT_EQ(dismount.text(*catalogue("de")),
            u"\u2068E:\u2069 konnte nicht ausgehängt werden (Fehler 5)");
  EXPECT_EQ(dismount.text(*catalogue("fr")), u"Impossible de démonter \u2068E:\u2069 (erreur 5)");
  EXPECT_EQ(result({{"code", "freeSpaceWiped"}, {"number", 10}}).text(*catalogue("fr")),
            u"Espace libre effacé (10 Mio).");
  EXPECT_EQ(result({{"code", "volumeMounted"}}).text(*catalogue("pt")), u"Concluído");
}

TEST(NativeResult, ReadsTheResultMap) {
  const NativeResult parsed = result({{"success", true},
                                      {"message", "ok"},
                                      {"code", " done "},
                                      {"arg", " sdb1 "},
                                      {"number", "12"},
                                      {"detail", " \n"}});
  EXPECT_TRUE(parsed.success);
  EXPECT_EQ(parsed.code, u"done");
  EXPECT_EQ(parsed.arg, u"sdb1");
  EXPECT_EQ(parsed.number, std::nullopt);
  EXPECT_EQ(parsed.detail, std::nullopt);
  EXPECT_FALSE(result({}).success);
  EXPECT_EQ(result({{"number", 12.9}}).number, 12);
  EXPECT_FALSE(NativeResult::fromMap({{"success", "true"}}).has_value());
  EXPECT_FALSE(NativeResult::fromMap({{"message", QVariantList{}}}).has_value());
}

}  // namespace
}  // namespace zt::app::native
