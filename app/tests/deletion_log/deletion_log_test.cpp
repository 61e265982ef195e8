// The lines the deletion log writes for cleans, uninstalls and tool commands.

#include "core/deletion_log/deletion_log.h"

#include <gtest/gtest.h>

#include "support/bridge_test_support.h"

namespace zt::app {
namespace {

using testing::LogCapture;

TEST(DeletionLog, ARecordListsRemovedPathsFailuresAndTheStoppedPath) {
  LogCapture log;
  DeletionLog::record("Delete", {"Blocked: /System (protected system path under /System)"},
                      {"/tmp/a%1", "/tmp/b"}, "Files", false, QStringLiteral("/tmp/half"));
  EXPECT_EQ(log.lines,
            (QStringList{"INFO [Files] Delete: 2 removed (permanently), 1 failed, stopped part way",
                         "INFO [Files] Deleted permanently: /tmp/a%1",
                         "INFO [Files] Deleted permanently: /tmp/b",
                         "WARNING [Files] Not removed: Blocked: /System (protected system path "
                         "under /System)",
                         "WARNING [Files] Stopped part way, partly deleted: /tmp/half"}));
}

TEST(DeletionLog, AnEmptyRecordStillSaysWhatHappened) {
  LogCapture log;
  DeletionLog::record("Clean", {}, {}, "Cleaner", true);
  EXPECT_EQ(log.lines, QStringList{"INFO [Cleaner] Clean: 0 removed (to the Trash), 0 failed"});
}

// A clean of several batches closes with what the whole of it freed and the items, as they
// were picked, that went and that stayed.
TEST(DeletionLog, ACleanClosesWithItsItemsAndWhatItFreed) {
  LogCapture log;
  DeletionLog::recordCleanTotal("Junk clean", "Cleaner", true, 6, 1, 380);
  DeletionLog::recordCleanTotal("Junk clean", "Cleaner", false, 0, 0, 0);
  EXPECT_EQ(
      log.lines,
      (QStringList{"INFO [Cleaner] Junk clean: 6 items removed (to the Trash), 1 not removed, "
                   "380 bytes freed",
                   "INFO [Cleaner] Junk clean: 0 items removed (permanently), 0 not removed, "
                   "0 bytes freed"}));
}

// An uninstall says what was done: the package its tool removed, and the leftovers moved;
// the application's entry (here a -common package's, still there) is never "moved".
TEST(DeletionLog, AnUninstallNamesThePackageAndTheToolThatRemovedIt) {
  struct Case {
    const char* package;
    const char* command;
    QStringList lines;
  } cases[] = {
      {"zta-vi",
       "pkexec /usr/bin/apt-get remove --yes -- zta-vi",
       {"INFO [Apps] Uninstall ZTA Vi: 2 removed (to the Trash), 0 failed",
        "INFO [Apps] Removed package zta-vi with apt-get: pkexec /usr/bin/apt-get remove --yes -- "
        "zta-vi",
        "INFO [Apps] Moved to Trash: /home/u/.config/zta-vi"}},
      {"org.example.Paint",
       "/usr/bin/flatpak uninstall --user --assumeyes -- org.example.Paint",
       {"INFO [Apps] Uninstall ZTA Vi: 2 removed (to the Trash), 0 failed",
        "INFO [Apps] Removed package org.example.Paint with flatpak: /usr/bin/flatpak uninstall "
        "--user --assumeyes -- org.example.Paint",
        "INFO [Apps] Moved to Trash: /home/u/.config/zta-vi"}},
      {"",
       "",
       {"INFO [Apps] Uninstall ZTA Vi: 1 removed (to the Trash), 0 failed",
        "INFO [Apps] Moved to Trash: /home/u/.config/zta-vi"}},
  };
  for (const Case& c : cases) {
    LogCapture log;
    DeletionLog::recordUninstall("Uninstall ZTA Vi", {}, {"/home/u/.config/zta-vi"}, true,
                                 c.package, c.command);
    EXPECT_EQ(log.lines, c.lines) << c.package;
  }
}

TEST(DeletionLog, ASuccessfulCommandNamesEveryPathItRemoves) {
  LogCapture log;
  DeletionLog::recordCommand("Go cache", "go clean -modcache", "ignored", 0, std::nullopt, 1048576,
                             {"/home/u/go/pkg/mod"});
  EXPECT_EQ(log.lines,
            (QStringList{"INFO [Cleaner] Go cache: ran \"go clean -modcache\", returned 1048576 "
                         "bytes",
                         "INFO [Cleaner] Removed by command: /home/u/go/pkg/mod (go clean "
                         "-modcache)"}));
}

TEST(DeletionLog, AFailedCommandSaysWhyAndWhatWasNotRemoved) {
  struct Case {
    std::optional<qint32> exitCode;
    QString failure;
    QString detail;
    qint64 bytes;
    QStringList expected;
  };
  const Case cases[] = {
      {std::nullopt,
       "timedOut",
       "",
       0,
       {"WARNING [Cleaner] Sim: command \"xcrun simctl delete X\" failed (timedOut)",
        "WARNING [Cleaner] Removal not confirmed: /sim (xcrun simctl delete X, timedOut)"}},
      {2,
       "failed",
       "no such image",
       512,
       {"WARNING [Cleaner] Sim: command \"xcrun simctl delete X\" failed (failed, exit code 2): "
        "no such image; returned 512 bytes",
        "WARNING [Cleaner] Not removed: /sim (xcrun simctl delete X, failed)"}},
  };
  for (const Case& c : cases) {
    LogCapture log;
    DeletionLog::recordCommand("Sim", "xcrun simctl delete X", c.detail, c.exitCode, c.failure,
                               c.bytes, {"/sim"});
    EXPECT_EQ(log.lines, c.expected);
  }
}

TEST(DeletionLog, ControlCharactersInNamesCannotSplitOrForgeALine) {
  struct Case {
    QString name;
    QString logged;
  };
  const Case cases[] = {
      {"/tmp/a\nINFO [Cleaner] Deleted permanently: /forged",
       "/tmp/a\\nINFO [Cleaner] Deleted permanently: /forged"},
      {"/tmp/b\r\n", "/tmp/b\\r\\n"},
      {"/tmp/c\td", "/tmp/c\\td"},
      {QString("/tmp/e") + QChar(0x1b) + "[2J", "/tmp/e\\u001b[2J"},
      {QString("/tmp/f") + QChar(0x2028) + QChar(0x85) + QChar(0x7f),
       "/tmp/f\\u2028\\u0085\\u007f"},
      {"/tmp/back\\slash", "/tmp/back\\slash"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    DeletionLog::record("Clean", {c.name + ": gone"}, {c.name}, "Cleaner", false, c.name);
    DeletionLog::recordCommand("Tool", "tool clean", "line one\nline two", 1, "failed", 0,
                               {c.name});
    EXPECT_EQ(
        log.lines,
        (QStringList{"INFO [Cleaner] Clean: 1 removed (permanently), 1 failed, stopped part way",
                     "INFO [Cleaner] Deleted permanently: " + c.logged,
                     "WARNING [Cleaner] Not removed: " + c.logged + ": gone",
                     "WARNING [Cleaner] Stopped part way, partly deleted: " + c.logged,
                     "WARNING [Cleaner] Tool: command \"tool clean\" failed (failed, exit "
                     "code 1): line one\\nline two",
                     "WARNING [Cleaner] Not removed: " + c.logged + " (tool clean, failed)"}))
        << c.logged.toStdString();
  }
}

TEST(DeletionLog, EntriesBelowTheLevelAreDropped) {
  LogCapture log;
  Log::setLevel(LogLevel::Warning);
  DeletionLog::record("Clean", {"x"}, {"/a"}, "Cleaner", true);
  Log::setLevel(LogLevel::Info);
  EXPECT_EQ(log.lines, QStringList{"WARNING [Cleaner] Not removed: x"});
}

TEST(DeletionLog, ReplacedSinksReceiveEveryLineInOrder) {
  LogCapture log;
  QStringList captured;
  DeletionLog::setSinks(
      [&](const QString& line, const QString& source) { captured << "i " + source + " " + line; },
      [&](const QString& line, const QString& source) { captured << "w " + source + " " + line; });
  DeletionLog::record("Uninstall", {"busy"}, {"/opt/x"}, "Apps", false);
  DeletionLog::recordCommand("Npm", "npm cache clean", "", std::nullopt, std::nullopt, 0, {});
  DeletionLog::setSinks({}, {});
  EXPECT_EQ(captured, (QStringList{"i Apps Uninstall: 1 removed (permanently), 1 failed",
                                   "i Apps Deleted permanently: /opt/x", "w Apps Not removed: busy",
                                   "i Cleaner Npm: ran \"npm cache clean\", returned 0 bytes"}));
  EXPECT_TRUE(log.lines.isEmpty());
  DeletionLog::record("Clean", {}, {}, "Cleaner", true);
  EXPECT_EQ(log.lines.size(), 1);
}

}  // namespace
}  // namespace zt::app
