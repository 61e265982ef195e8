#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "macos/mac_maintenance_actions.h"
#include "macos/mail_index.h"
#include "maintenance/linux_maintenance_actions.h"
#include "support/host_test_support.h"

namespace zt::host {
namespace {

using test::FakeCommandRunner;

struct CountingClipboard : Clipboard {
  int clears = 0;
  void clear() override { ++clears; }
};

struct FakeTrash : Trash {
  QString error;
  int empties = 0;
  QString empty() override {
    ++empties;
    return error;
  }
};

void touch(const QString& path, const QByteArray& content = "x") {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

class LinuxMaintenance : public ::testing::Test {
 protected:
  void SetUp() override {
    touch(runDir.filePath("resolve.socket"));
    tools.resolvectl = "/usr/bin/resolvectl";
    tools.fcCache = "/usr/bin/fc-cache";
    tools.sysctl = "/usr/sbin/sysctl";
    tools.ip = "/usr/sbin/ip";
    tools.resolvedSocket = runDir.filePath("resolve.socket");
  }
  QVariantMap run(const QString& id) {
    PrivilegedRunner privileged(runner, "/usr/bin/pkexec");
    LinuxMaintenanceActions actions(runner, privileged, clipboard, trash, tools);
    return actions.run(id);
  }

  QTemporaryDir runDir;
  FakeCommandRunner runner;
  CountingClipboard clipboard;
  FakeTrash trash;
  LinuxMaintenanceTools tools;
};

TEST_F(LinuxMaintenance, PrivilegedActionsRunFixedProgramsThroughPkexec) {
  runner.answerAny("/usr/bin/pkexec", FakeCommandRunner::exited(0));
  struct Case {
    const char* id;
    QStringList pkexecArguments;
    const char* code;
  } cases[] = {
      {"flush_dns", {"/usr/bin/resolvectl", "flush-caches"}, "dnsFlushed"},
      {"purge_ram", {"/usr/sbin/sysctl", "-w", "vm.drop_caches=3"}, "done"},
      {"flush_arp", {"/usr/sbin/ip", "neigh", "flush", "all"}, "arpFlushed"},
  };
  for (const Case& c : cases) {
    const QVariantMap result = run(QString::fromLatin1(c.id));
    EXPECT_EQ(result.value("code").toString(), QString::fromLatin1(c.code)) << c.id;
    ASSERT_FALSE(runner.calls().isEmpty());
    EXPECT_EQ(runner.calls().last().program, "/usr/bin/pkexec");
    EXPECT_EQ(runner.calls().last().arguments, c.pkexecArguments) << c.id;
  }
}

TEST_F(LinuxMaintenance, DnsFlushNeedsSystemdResolved) {
  tools.resolvedSocket = runDir.filePath("missing");
  EXPECT_EQ(run("flush_dns").value("code"), "notAvailable");
  EXPECT_TRUE(runner.calls().isEmpty());
}

TEST_F(LinuxMaintenance, CancelledPromptIsCancelledByUser) {
  runner.answerAny("/usr/bin/pkexec", FakeCommandRunner::exited(126));
  EXPECT_EQ(run("flush_dns").value("code"), "cancelledByUser");
}

TEST_F(LinuxMaintenance, FontCacheRunsFcCacheAsTheUser) {
  runner.answer("/usr/bin/fc-cache", {"-r"},
                FakeCommandRunner::exited(0, "/usr/share/fonts: caching\n"));
  const QVariantMap result = run("clear_font_cache");
  EXPECT_EQ(result.value("code"), "fontCacheRebuilt");
  EXPECT_EQ(result.value("message"), "Font cache rebuilt");
  EXPECT_EQ(result.value("detail"), "/usr/share/fonts: caching");
}

TEST_F(LinuxMaintenance, FontCacheFailureIsPassedOn) {
  runner.answer("/usr/bin/fc-cache", {"-r"}, FakeCommandRunner::exited(1, {}, "cannot write\n"));
  EXPECT_EQ(run("clear_font_cache").value("message"), "cannot write");
}

TEST_F(LinuxMaintenance, ClipboardAndTrash) {
  EXPECT_EQ(run("clear_clipboard").value("code"), "clipboardCleared");
  EXPECT_EQ(clipboard.clears, 1);
  EXPECT_EQ(run("empty_trash").value("code"), "trashEmptied");
  trash.error = "Could not remove x";
  const QVariantMap failed = run("empty_trash");
  EXPECT_EQ(failed.value("code"), "failed");
  EXPECT_EQ(failed.value("message"), "Could not remove x");
}

TEST_F(LinuxMaintenance, MacOnlyActionsAreNotAvailable) {
  for (const char* id :
       {"rebuild_spotlight", "rebuild_launch_services", "reset_dock", "rebuild_mail_index"}) {
    EXPECT_EQ(run(QString::fromLatin1(id)).value("code"), "notAvailable") << id;
  }
  EXPECT_TRUE(runner.calls().isEmpty());
}

TEST(XdgTrash, EmptiesFilesAndInfoButNeverFollowsLinks) {
  QTemporaryDir home;
  QTemporaryDir outside;
  touch(outside.filePath("keep/precious.txt"));
  const QString trash = home.filePath("Trash");
  touch(trash + "/files/old.txt");
  touch(trash + "/files/folder/nested/deep.bin");
  touch(trash + "/files/.hidden");
  touch(trash + "/info/old.txt.trashinfo");
  touch(trash + "/directorysizes");
  ASSERT_TRUE(QFile::link(outside.filePath("keep"), trash + "/files/link-to-outside"));
  XdgTrash xdg(trash);
  EXPECT_EQ(xdg.empty(), QString());
  EXPECT_TRUE(QDir(trash + "/files")
                  .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
  EXPECT_TRUE(QDir(trash + "/info").isEmpty());
  EXPECT_FALSE(QFileInfo::exists(trash + "/directorysizes"));
  EXPECT_TRUE(QFileInfo::exists(outside.filePath("keep/precious.txt")));
}

TEST(XdgTrash, MissingTrashIsAlreadyEmpty) {
  QTemporaryDir home;
  EXPECT_EQ(XdgTrash(home.filePath("Trash")).empty(), QString());
}

class MailIndex : public ::testing::Test {
 protected:
  QString base(const char* version) {
    return home.filePath(
        QStringLiteral("Library/Mail/%1/MailData/Envelope Index").arg(QLatin1String(version)));
  }
  QVariantMap rebuild(bool running = false) {
    return macos::rebuildMailIndex(home.path(), [running] { return running; });
  }
  QTemporaryDir home;
};

TEST_F(MailIndex, NoMailFolder) { EXPECT_EQ(rebuild().value("code"), "mailDataNotFound"); }

TEST_F(MailIndex, NewestVersionWinsAndOnlyTheWalFileCounts) {
  touch(base("V9") + "-wal");
  touch(base("V10") + "-wal");
  const QVariantMap result = rebuild();
  EXPECT_EQ(result.value("code"), "mailIndexRemoved");
  EXPECT_EQ(result.value("number").toLongLong(), 1);
  EXPECT_EQ(result.value("message"), "Removed 1 index file(s). Mail will rebuild on next launch.");
  EXPECT_FALSE(QFileInfo::exists(base("V10") + "-wal"));
  EXPECT_TRUE(QFileInfo::exists(base("V9") + "-wal"));
}

TEST_F(MailIndex, FolderWithoutIndexIsNotFoundButSuccess) {
  QDir().mkpath(home.filePath("Library/Mail/V10/MailData"));
  const QVariantMap result = rebuild();
  EXPECT_TRUE(result.value("success").toBool());
  EXPECT_EQ(result.value("code"), "mailIndexNotFound");
}

TEST_F(MailIndex, NothingIsRemovedWhileMailRuns) {
  touch(base("V10"));
  const QVariantMap result = rebuild(true);
  EXPECT_FALSE(result.value("success").toBool());
  EXPECT_TRUE(QFileInfo::exists(base("V10")));
}

TEST_F(MailIndex, TheThreeFilesGoTogetherOrNotAtAll) {
  touch(base("V10"), "db");
  touch(base("V10") + "-shm", "shm");
  touch(base("V10") + "-wal", "wal");
  // The -wal file cannot be set aside: a folder already sits at its temporary name.
  QDir().mkpath(base("V10") + "-wal.zelmor-removing/blocker");
  const QVariantMap failed = rebuild();
  EXPECT_EQ(failed.value("code"), "removeFailed");
  EXPECT_EQ(failed.value("arg"), base("V10") + "-wal");
  for (const char* suffix : {"", "-shm", "-wal"}) {
    EXPECT_TRUE(QFileInfo::exists(base("V10") + suffix)) << suffix;
  }
  QDir(base("V10") + "-wal.zelmor-removing").removeRecursively();
  const QVariantMap removed = rebuild();
  EXPECT_EQ(removed.value("number").toLongLong(), 3);
  EXPECT_TRUE(QDir(home.filePath("Library/Mail/V10/MailData")).isEmpty());
}

TEST(MacMaintenance, PrivilegedScriptsAndPlainTools) {
  FakeCommandRunner runner;
  runner.answerAny("/usr/bin/osascript", FakeCommandRunner::exited(0));
  runner.answerAny("/usr/bin/pbcopy", FakeCommandRunner::exited(0));
  macos::MacMaintenanceActions actions(runner, "/nonexistent-home");
  EXPECT_EQ(actions.run("flush_arp").value("code"), "arpFlushed");
  EXPECT_EQ(runner.calls().last().arguments,
            (QStringList{"-e", "do shell script \"arp -d -a\" with administrator privileges"}));
  EXPECT_EQ(actions.run("purge_ram").value("message"), "Action completed successfully");
  EXPECT_EQ(actions.run("clear_clipboard").value("code"), "clipboardCleared");
  ASSERT_TRUE(runner.calls().last().input.has_value());
  EXPECT_TRUE(runner.calls().last().input->isEmpty());
  EXPECT_EQ(actions.run("FLUSH_ARP").value("code"), "unknownAction");
}

TEST(MacMaintenance, ResetDockGoesOnOnlyWhenTheDefaultsAreGoneOrMissing) {
  {
    FakeCommandRunner runner;
    runner.answerAny("/usr/bin/defaults",
                     FakeCommandRunner::exited(1, {}, "Domain com.apple.dock does not exist\n"));
    runner.answerAny("/usr/bin/killall", FakeCommandRunner::exited(0));
    macos::MacMaintenanceActions actions(runner, "/x");
    EXPECT_EQ(actions.run("reset_dock").value("code"), "dockReset");
    EXPECT_EQ(runner.calls().size(), 2);
  }
  {
    FakeCommandRunner runner;
    runner.answerAny("/usr/bin/defaults", FakeCommandRunner::exited(1, {}, "permission denied\n"));
    macos::MacMaintenanceActions actions(runner, "/x");
    EXPECT_EQ(actions.run("reset_dock").value("message"), "permission denied");
    EXPECT_EQ(runner.calls().size(), 1);
  }
}

TEST(MacMaintenance, EmptyTrashCancelAndFailure) {
  FakeCommandRunner runner;
  runner.answerAny("/usr/bin/osascript",
                   FakeCommandRunner::exited(1, {}, "execution error: (-128)\n"));
  macos::MacMaintenanceActions actions(runner, "/x");
  const QVariantMap cancelled = actions.run("empty_trash");
  EXPECT_EQ(cancelled.value("code"), "cancelledByUser");
  EXPECT_EQ(cancelled.value("message"), "User cancelled");
  FakeCommandRunner failing;
  failing.answerAny("/usr/bin/osascript", FakeCommandRunner::exited(1));
  macos::MacMaintenanceActions other(failing, "/x");
  EXPECT_EQ(other.run("empty_trash").value("message"), "Unknown error");
}

}  // namespace
}  // namespace zt::host
