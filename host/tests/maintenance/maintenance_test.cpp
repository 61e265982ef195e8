#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>

#include "macos/mac_maintenance_actions.h"
#include "macos/mail_index.h"
#include "maintenance/linux_maintenance_actions.h"
#include "maintenance/temp_folder_sweep.h"
#include "services/privileged_launch.h"
#include "support/host_test_support.h"

namespace zt::host {
namespace {

using test::FakeCommandRunner;

struct CountingClipboard : Clipboard {
  int clears = 0;
  void clear() override { ++clears; }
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
    tools.journalctl = "/usr/bin/journalctl";
    tools.fstrim = "/usr/sbin/fstrim";
    tools.snap = "/usr/bin/snap";
    tools.aptGet = "/usr/bin/apt-get";
    tools.dnf = tools.zypper = tools.pacman = QString();
    tools.tempFolder = runDir.filePath("tmp");
    tools.resolvedSocket = runDir.filePath("resolve.socket");
  }
  QVariantMap run(const QString& id) {
    PrivilegedRunner privileged(runner, "/usr/bin/pkexec");
    LinuxMaintenanceActions actions(runner, privileged, clipboard, tools);
    return actions.run(id);
  }

  // The host runs as a user here; a test that runs it as root says so.
  const kit::ScopedRootState asUser{false};
  QTemporaryDir runDir;
  FakeCommandRunner runner;
  CountingClipboard clipboard;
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
      {"clear_journal_logs", {"/usr/bin/journalctl", "--vacuum-time=7d"}, "journalCleaned"},
      {"drop_caches", {"/usr/sbin/sysctl", "-w", "vm.drop_caches=3"}, "pageCacheDropped"},
      {"trim_ssd", {"/usr/sbin/fstrim", "-av"}, "ssdTrimmed"},
      {"clean_package_cache", {"/usr/bin/apt-get", "clean"}, "packageCacheCleaned"},
  };
  for (const Case& c : cases) {
    const QVariantMap result = run(QString::fromLatin1(c.id));
    EXPECT_EQ(result.value("code").toString(), QString::fromLatin1(c.code)) << c.id;
    ASSERT_FALSE(runner.calls().isEmpty());
    EXPECT_EQ(runner.calls().last().program, "/usr/bin/pkexec");
    EXPECT_EQ(runner.calls().last().arguments, c.pkexecArguments) << c.id;
  }
}

TEST_F(LinuxMaintenance, AsRootThePrivilegedActionsRunDirectlyWithoutAPrompt) {
  const kit::ScopedRootState asRoot(true);
  runner.answerAny("/usr/bin/resolvectl", FakeCommandRunner::exited(0));
  runner.answerAny("/usr/sbin/sysctl", FakeCommandRunner::exited(1, {}, "permission denied\n"));
  EXPECT_EQ(run("flush_dns").value("code").toString(), "dnsFlushed");
  EXPECT_EQ(runner.calls().last().program, "/usr/bin/resolvectl");
  EXPECT_EQ(runner.calls().last().arguments, QStringList{"flush-caches"});
  const QVariantMap refused = run("purge_ram");
  EXPECT_EQ(refused.value("code").toString(), "failed");
  EXPECT_EQ(refused.value("message").toString(), "permission denied");
  for (const auto& call : runner.calls()) EXPECT_NE(call.program, "/usr/bin/pkexec");
}

TEST_F(LinuxMaintenance, TrimPassesFstrimsReportOnAsDetail) {
  runner.answerAny("/usr/bin/pkexec", FakeCommandRunner::exited(0, "/: 1.2 GiB trimmed\n"));
  const QVariantMap result = run("trim_ssd");
  EXPECT_EQ(result.value("detail"), "/: 1.2 GiB trimmed");
  EXPECT_EQ(result.value("message"), "SSD TRIM completed");
}

TEST_F(LinuxMaintenance, PackageCacheUsesTheFirstInstalledManager) {
  runner.answerAny("/usr/bin/pkexec", FakeCommandRunner::exited(0));
  struct Case {
    QString LinuxMaintenanceTools::*tool;
    QStringList pkexecArguments;
  } cases[] = {
      {&LinuxMaintenanceTools::dnf, {"/usr/bin/dnf", "clean", "packages"}},
      {&LinuxMaintenanceTools::zypper, {"/usr/bin/zypper", "--non-interactive", "clean", "--all"}},
      {&LinuxMaintenanceTools::pacman, {"/usr/bin/pacman", "-Sc", "--noconfirm"}},
  };
  for (const Case& c : cases) {
    tools.aptGet = tools.dnf = tools.zypper = tools.pacman = QString();
    tools.*c.tool = c.pkexecArguments.first();
    EXPECT_EQ(run("clean_package_cache").value("code"), "packageCacheCleaned");
    EXPECT_EQ(runner.calls().last().arguments, c.pkexecArguments);
  }
  tools.aptGet = tools.dnf = tools.zypper = tools.pacman = QString();
  const QVariantMap none = run("clean_package_cache");
  EXPECT_EQ(none.value("code"), "commandNotFound");
  EXPECT_EQ(none.value("arg"), "apt-get");
}

constexpr const char* kSnapList =
    "Name      Version    Rev    Tracking       Publisher   Notes\n"
    "core22    20240111   1122   latest/stable  canonical✓  base,disabled\n"
    "core22    20240408   1380   latest/stable  canonical✓  base\n"
    "firefox   124.0-2    4090   latest/stable  mozilla✓    disabled\n"
    "firefox   125.0.1-1  4173   latest/stable  mozilla✓    -\n";

TEST_F(LinuxMaintenance, OldSnapsAreReadFromTheListThenRemovedOneByOne) {
  runner.answer("/usr/bin/snap", {"list", "--all"}, FakeCommandRunner::exited(0, kSnapList));
  runner.answerAny("/usr/bin/pkexec", FakeCommandRunner::exited(0));
  const QVariantMap result = run("remove_old_snaps");
  EXPECT_EQ(result.value("code"), "oldSnapsRemoved");
  EXPECT_EQ(result.value("number").toLongLong(), 2);
  const auto calls = runner.calls();
  ASSERT_EQ(calls.size(), 3);
  EXPECT_EQ(calls[0].program, "/usr/bin/snap");  // the listing runs as the user
  EXPECT_EQ(calls[1].arguments,
            (QStringList{"/usr/bin/snap", "remove", "core22", "--revision=1122"}));
  EXPECT_EQ(calls[2].arguments,
            (QStringList{"/usr/bin/snap", "remove", "firefox", "--revision=4090"}));
}

TEST_F(LinuxMaintenance, AnUnreadableSnapListRemovesNothing) {
  const char* listings[] = {
      "",
      "Name Version Rev Notes\nfoo 1 2 disabled\n",  // not snapd's header
      "Name  Version  Rev  Tracking  Publisher  Notes\nfoo 1 2 latest/stable me\n",
      "Name  Version  Rev  Tracking  Publisher  Notes\n"
      "foo;rm 1 2 latest/stable me disabled\n",
      "Name  Version  Rev  Tracking  Publisher  Notes\n"
      "foo 1 --all latest/stable me disabled\n",
      "Name  Version  Rev  Tracking  Publisher  Notes\n"
      "-foo 1 3 latest/stable me disabled\n",
  };
  for (const char* listing : listings) {
    FakeCommandRunner fresh;
    fresh.answer("/usr/bin/snap", {"list", "--all"}, FakeCommandRunner::exited(0, listing));
    PrivilegedRunner privileged(fresh, "/usr/bin/pkexec");
    LinuxMaintenanceActions actions(fresh, privileged, clipboard, tools);
    EXPECT_EQ(actions.run("remove_old_snaps").value("code"), "failed") << listing;
    EXPECT_EQ(fresh.calls().size(), 1) << listing;
  }
}

TEST_F(LinuxMaintenance, SnapsWithoutDisabledRevisionsOrACancelledPrompt) {
  runner.answer("/usr/bin/snap", {"list", "--all"},
                FakeCommandRunner::exited(
                    0, "Name Version Rev Tracking Publisher Notes\ncore 16 1 latest/stable c -\n"));
  EXPECT_EQ(run("remove_old_snaps").value("code"), "noOldSnaps");
  FakeCommandRunner cancelling;
  cancelling.answer("/usr/bin/snap", {"list", "--all"}, FakeCommandRunner::exited(0, kSnapList));
  cancelling.answerAny("/usr/bin/pkexec", FakeCommandRunner::exited(126));
  PrivilegedRunner privileged(cancelling, "/usr/bin/pkexec");
  LinuxMaintenanceActions actions(cancelling, privileged, clipboard, tools);
  EXPECT_EQ(actions.run("remove_old_snaps").value("code"), "cancelledByUser");
  EXPECT_EQ(cancelling.calls().size(), 2);  // no second prompt after the first was dismissed
  tools.snap.clear();
  EXPECT_EQ(run("remove_old_snaps").value("arg"), "snap");
}

TEST_F(LinuxMaintenance, DnsFlushNeedsSystemdResolved) {
  tools.resolvedSocket = runDir.filePath("missing");
  EXPECT_EQ(run("flush_dns").value("code"), "noDnsCache");
  tools.resolvedSocket = runDir.filePath("resolve.socket");
  tools.resolvectl.clear();
  EXPECT_EQ(run("flush_dns").value("code"), "noDnsCache");
  EXPECT_TRUE(runner.calls().isEmpty()) << "no prompt for a cache that does not run";
}

TEST_F(LinuxMaintenance, RefusalsAreKnownBeforeAnyPrompt) {
  PrivilegedRunner privileged(runner, "/usr/bin/pkexec");
  LinuxMaintenanceActions actions(runner, privileged, clipboard, tools);
  for (const QString& id : maintenanceActionIds()) {
    // The macOS-only actions, and the Trash, which App has the core empty.
    const bool notHere = QStringList{"rebuild_spotlight", "rebuild_launch_services", "reset_dock",
                                     "rebuild_mail_index", "empty_trash"}
                             .contains(id);
    EXPECT_EQ(actions.refusal(id).has_value(), notHere) << id.toStdString();
  }
  tools.resolvedSocket = runDir.filePath("missing");
  tools.sysctl.clear();
  tools.snap.clear();
  tools.aptGet.clear();
  LinuxMaintenanceActions bare(runner, privileged, clipboard, tools);
  struct Case {
    const char* id;
    const char* code;
  } cases[] = {{"flush_dns", "noDnsCache"},
               {"purge_ram", "notAvailable"},
               {"drop_caches", "notAvailable"},
               {"remove_old_snaps", "commandNotFound"},
               {"clean_package_cache", "commandNotFound"}};
  for (const Case& c : cases) {
    const auto refused = bare.refusal(QString::fromLatin1(c.id));
    ASSERT_TRUE(refused) << c.id;
    EXPECT_EQ(refused->value("code").toString(), QString::fromLatin1(c.code)) << c.id;
    EXPECT_EQ(bare.run(QString::fromLatin1(c.id)), *refused) << c.id;
  }
  EXPECT_FALSE(bare.refusal("clear_clipboard"));
  EXPECT_TRUE(runner.calls().isEmpty());
}

TEST_F(LinuxMaintenance, NoPolkitAgentIsNoAdminPrompt) {
  // pkexec's words where polkit cannot be reached (no system bus or polkitd), and where no
  // authentication agent runs in the session.
  for (const char* said :
       {"Error getting authority: Error initializing authority: Could not connect: No such file "
        "or directory\n",
        "Error executing command as another user: No authentication agent found.\n"}) {
    FakeCommandRunner agentless;
    agentless.answerAny("/usr/bin/pkexec", FakeCommandRunner::exited(127, {}, said));
    PrivilegedRunner privileged(agentless, "/usr/bin/pkexec");
    LinuxMaintenanceActions actions(agentless, privileged, clipboard, tools);
    const QVariantMap result = actions.run("flush_dns");
    EXPECT_EQ(result.value("code"), "noAdminPrompt") << said;
    EXPECT_FALSE(result.value("success").toBool());
    EXPECT_EQ(result.value("message"), "No administrator prompt is available (no polkit agent)");
    EXPECT_TRUE(result.value("detail").toString().startsWith("Error")) << "the raw text is kept";
  }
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

TEST_F(LinuxMaintenance, ClipboardIsClearedHere) {
  EXPECT_EQ(run("clear_clipboard").value("code"), "clipboardCleared");
  EXPECT_EQ(clipboard.clears, 1);
}

// The Trash is App's to empty through the core; the host touches no trash folder.
TEST_F(LinuxMaintenance, MacOnlyActionsAndTheTrashAreNotAvailable) {
  for (const char* id : {"rebuild_spotlight", "rebuild_launch_services", "reset_dock",
                         "rebuild_mail_index", "empty_trash"}) {
    EXPECT_EQ(run(QString::fromLatin1(id)).value("code"), "notAvailable") << id;
  }
  EXPECT_TRUE(runner.calls().isEmpty());
}

// Sets a file's, folder's or link's own modification time to `hoursAgo` before now.
void age(const QString& path, int hoursAgo) {
  const auto then = std::chrono::system_clock::now() - std::chrono::hours(hoursAgo);
  const timespec stamp{std::chrono::system_clock::to_time_t(then), 0};
  const timespec times[2] = {stamp, stamp};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW),
            0)
      << path.toStdString();
}

void makeSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof(address.sun_path));
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
}

class TempSweepFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp = QDir(root.filePath("tmp"));
    QDir().mkpath(tmp.path());
    touch(outside.filePath("keep/precious.txt"));
    const struct Entry {
      const char* path;
      int hoursAgo;
    } files[] = {
        {"old.txt", 48},       {"fresh.txt", 2},
        {"stale/a/b.bin", 30}, {"mixed/old.bin", 30},
        {"mixed/new.bin", 1},  {".X11-unix/X0", 48},
        {"ssh-abc/agent", 48}, {"systemd-private-1/tmp/x", 48},
        {"live/data", 48},
    };
    for (const Entry& entry : files) {
      touch(tmp.filePath(QString::fromLatin1(entry.path)));
      age(tmp.filePath(QString::fromLatin1(entry.path)), entry.hoursAgo);
    }
    makeSocket(tmp.filePath("socket"));
    makeSocket(tmp.filePath("live/socket"));
    ASSERT_TRUE(QFile::link(outside.filePath("keep"), tmp.filePath("link-out")));
    ASSERT_TRUE(QFile::link(outside.filePath("keep"), tmp.filePath("stale/a/inner-link")));
    for (const char* path : {"link-out", "stale/a/inner-link", "socket", "live/socket"}) {
      age(tmp.filePath(QString::fromLatin1(path)), 48);
    }
    for (const char* folder : {"stale/a", "stale", "mixed", ".X11-unix", "ssh-abc",
                               "systemd-private-1/tmp", "systemd-private-1", "live"}) {
      age(tmp.filePath(QString::fromLatin1(folder)), 48);
    }
  }
  bool exists(const char* path) const { return QFileInfo::exists(tmp.filePath(path)); }

  QTemporaryDir root;
  QTemporaryDir outside;
  QDir tmp;
};

TEST_F(TempSweepFixture, RemovesOnlyOwnStaleEntriesAndNeverFollowsLinks) {
  const QVariantMap result =
      clearTempFiles(tmp.path(), ::getuid(), std::chrono::system_clock::now());
  EXPECT_EQ(result.value("code"), "tempItemsCleared");
  // old.txt, stale/ (with the link inside it) and the link itself.
  EXPECT_EQ(result.value("number").toLongLong(), 3);
  // fresh.txt, mixed/, the socket, live/ (holds a socket) and the three runtime folders.
  EXPECT_EQ(result.value("skipped").toLongLong(), 7);
  EXPECT_EQ(result.value("notRemoved").toLongLong(), 0);
  for (const char* gone : {"old.txt", "stale", "link-out"}) EXPECT_FALSE(exists(gone)) << gone;
  for (const char* kept : {"fresh.txt", "mixed/old.bin", "socket", "live/data", ".X11-unix/X0",
                           "ssh-abc/agent", "systemd-private-1/tmp/x"}) {
    EXPECT_TRUE(exists(kept)) << kept;
  }
  EXPECT_TRUE(QFileInfo::exists(outside.filePath("keep/precious.txt")));
}

TEST_F(TempSweepFixture, EntriesOfOtherUsersAreNotLookedAt) {
  const TempSweep sweep =
      sweepTempFolder(tmp.path(), ::getuid() + 1, std::chrono::system_clock::now());
  EXPECT_EQ(sweep.removed + sweep.skipped + sweep.notRemoved, 0);
  EXPECT_TRUE(exists("old.txt"));
}

TEST_F(LinuxMaintenance, ClearTempFilesSweepsTheTemporaryFolderAsTheUser) {
  touch(tools.tempFolder + "/old.txt");
  age(tools.tempFolder + "/old.txt", 25);
  const QVariantMap result = run("clear_temp_files");
  EXPECT_EQ(result.value("number").toLongLong(), 1);
  EXPECT_TRUE(runner.calls().isEmpty());
  tools.tempFolder = runDir.filePath("missing");
  EXPECT_EQ(run("clear_temp_files").value("code"), "failed");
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
