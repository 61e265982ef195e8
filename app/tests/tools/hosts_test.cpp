// The hosts editor: the grammar of a line, a file read and written back byte for byte,
// edits, and the save through a fake administrator prompt on a fixture file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "features/tools/models/hosts_file.h"
#include "features/tools/presenters/hosts_tool_view.h"
#include "features/tools/presenters/tools_services.h"
#include "features/tools/state/hosts_notifier.h"
#include "services/privileged_launch.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "tools_fakes.h"

namespace zt::app::tools {
namespace {

// A hosts file as distributions ship it, with prose comments, a blank line, lines with
// several names, a switched-off entry, an address with a zone and a trailing line break.
const QByteArray kFixture =
    "# Static table lookup for hostnames.\n"
    "# See hosts(5) for details.\n"
    "127.0.0.1\tlocalhost\n"
    "::1     localhost ip6-localhost ip6-loopback\n"
    "\n"
    "# be careful\n"
    "10.0.0.5   printer   # office\n"
    "#10.0.0.6 scanner\n"
    "fe80::1%lo0 localhost\n"
    "127.0.1.1\tada-laptop.home.arpa  ada-laptop\n";

TEST(HostsLine, ReadsEachKindOfLine) {
  struct Case {
    const char* line;
    const char* ip;
    const char* hostname;
    std::optional<QString> comment;
    bool enabled;
  };
  const Case cases[] = {
      {"127.0.0.1   localhost", "127.0.0.1", "localhost", std::nullopt, true},
      {"#10.0.0.5 printer", "10.0.0.5", "printer", std::nullopt, false},
      {"10.0.0.5 printer # office", "10.0.0.5", "printer", QStringLiteral("office"), true},
      {"10.0.0.5 printer #", "10.0.0.5", "printer", QString(), true},
      {"999.1.1.1 odd", "999.1.1.1", "odd", std::nullopt, true},
      {"# ::1 ip6-localhost", "::1", "ip6-localhost", std::nullopt, false},
      // Prose stays a comment even where its words look like hexadecimal digits.
      {"# be careful", "", "", QStringLiteral("# be careful"), true},
      {"# dead beef", "", "", QStringLiteral("# dead beef"), true},
      // Every name of the line, and an address with a zone.
      {"::1 localhost ip6-localhost ip6-loopback", "::1", "localhost ip6-localhost ip6-loopback",
       std::nullopt, true},
      {"127.0.1.1\thost.domain   host # mine", "127.0.1.1", "host.domain host",
       QStringLiteral("mine"), true},
      {"# 10.0.0.7 nas nas.lan", "10.0.0.7", "nas nas.lan", std::nullopt, false},
      {"fe80::1%lo0 localhost", "fe80::1%lo0", "localhost", std::nullopt, true},
      // A line of no known form keeps its text, so it shows and can be found.
      {"localhost 127.0.0.1", "", "", QStringLiteral("localhost 127.0.0.1"), true},
  };
  for (const Case& c : cases) {
    const HostsEntry entry = parseHostsLine(QString::fromUtf8(c.line), 0);
    EXPECT_EQ(entry.ip, QString::fromUtf8(c.ip)) << c.line;
    EXPECT_EQ(entry.hostname, QString::fromUtf8(c.hostname)) << c.line;
    EXPECT_EQ(entry.comment, c.comment) << c.line;
    EXPECT_EQ(entry.enabled, c.enabled) << c.line;
  }
  EXPECT_TRUE(parseHostsLine(QStringLiteral("   "), 0).isBlank);
}

TEST(HostsFile, AFileReadAndWrittenBackIsTheSameBytes) {
  for (const QByteArray& text :
       {kFixture, QByteArray(kFixture).replace("\n", "\r\n"), kFixture.chopped(1),
        QByteArray("127.0.0.1 localhost"), QByteArray()}) {
    const HostsText parsed = parseHostsText(QString::fromUtf8(text));
    EXPECT_EQ(serializeHosts(parsed.entries, parsed.lineBreak, parsed.finalLineBreak).toUtf8(),
              text);
  }
}

TEST(HostsFile, OnlySwitchedAndAddedEntriesAreRewritten) {
  HostsText parsed = parseHostsText(QString::fromUtf8(kFixture));
  parsed.entries[6].enabled = false;  // 10.0.0.5 printer # office
  parsed.entries[7].enabled = true;   // #10.0.0.6 scanner
  HostsEntry added;
  added.ip = QStringLiteral("192.168.1.20");
  added.hostname = QStringLiteral("nas.local");
  parsed.entries.append(added);
  const QString written = serializeHosts(parsed.entries, parsed.lineBreak, parsed.finalLineBreak);
  EXPECT_TRUE(written.contains(QStringLiteral("\n# 10.0.0.5\tprinter # office\n")));
  EXPECT_TRUE(written.contains(QStringLiteral("\n10.0.0.6\tscanner\n")));
  EXPECT_TRUE(written.endsWith(QStringLiteral("192.168.1.20\tnas.local\n")));
  EXPECT_TRUE(written.contains(QStringLiteral("::1     localhost ip6-localhost ip6-loopback\n")));
  // A switched line of several names keeps every name.
  parsed.entries[9].enabled = false;
  EXPECT_EQ(parsed.entries[9].toLine(),
            QStringLiteral("# 127.0.1.1\tada-laptop.home.arpa ada-laptop"));
  parsed.entries[9].enabled = true;
  EXPECT_EQ(parsed.entries[9].toLine(),
            QStringLiteral("127.0.1.1\tada-laptop.home.arpa  ada-laptop"));
  // Switching an entry back leaves its line as it was read.
  parsed.entries[6].enabled = true;
  EXPECT_EQ(parsed.entries[6].toLine(), QStringLiteral("10.0.0.5   printer   # office"));
}

TEST(HostsFile, SystemEntriesAreLoopbackAndTheWellKnownNames) {
  struct Case {
    const char* ip;
    const char* hostname;
    bool system;
  };
  const Case cases[] = {{"127.0.0.1", "dev.test", true},
                        {"::1", "anything", true},
                        {"10.0.0.1", "LocalHost", true},
                        {"10.0.0.1", "broadcasthost", true},
                        {"10.0.0.1", "box localhost", true},
                        {"127.0.1.1", "mybox", false},
                        {"127.0.1.1", "mybox.localhost mybox", false},
                        {"0.0.0.0", "ads.example", false}};
  for (const Case& c : cases) {
    HostsEntry entry;
    entry.ip = QString::fromUtf8(c.ip);
    entry.hostname = QString::fromUtf8(c.hostname);
    EXPECT_EQ(entry.isSystemEntry(), c.system) << c.ip << " " << c.hostname;
  }
}

class Hosts : public ::testing::Test {
 protected:
  void SetUp() override {
    zt::test::ensureQtApp();
    path = folder.filePath(QStringLiteral("hosts"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kFixture);
    file.close();
    elevation = std::make_shared<testing::FakePrivilegedRunner>();
    notifier =
        std::make_unique<HostsNotifier>(HostsAccess{path, elevation, [this] {
                                                      ++flushes;
                                                      return QtFuture::makeReadyFuture(flushAnswer);
                                                    }});
    notifier->loadHosts();
  }
  std::optional<QString> errorText() const {
    return notifier->state().errorText(testing::RecordingDesktop::english());
  }
  void settle() { zt::test::pump(3); }

  QTemporaryDir folder;
  QString path;
  std::shared_ptr<testing::FakePrivilegedRunner> elevation;
  std::unique_ptr<HostsNotifier> notifier;
  int flushes = 0;
  PrivilegedResult flushAnswer{PrivilegedResult::Outcome::done, {}};
};

TEST_F(Hosts, LoadsTheFileAndCountsItsAddressLines) {
  EXPECT_FALSE(notifier->state().isLoading);
  EXPECT_EQ(notifier->state().entries.size(), 10);
  const HostsToolView view = hostsToolView(notifier->state(), testing::RecordingDesktop::english());
  EXPECT_EQ(view.count, QStringLiteral("6 entries"));
  EXPECT_EQ(view.rows.at(5).kind, QStringLiteral("comment"));
  EXPECT_EQ(view.rows.at(6).comment, QStringLiteral("# office"));
  // Lines of several names are entries with every name, never blank rows.
  EXPECT_EQ(view.rows.at(3).kind, QStringLiteral("entry"));
  EXPECT_EQ(view.rows.at(3).hostname, QStringLiteral("localhost ip6-localhost ip6-loopback"));
  EXPECT_EQ(view.rows.at(9).ip, QStringLiteral("127.0.1.1"));
  EXPECT_EQ(view.rows.at(9).hostname, QStringLiteral("ada-laptop.home.arpa ada-laptop"));
  EXPECT_FALSE(view.rows.at(9).system);
  notifier->setSearchQuery(QStringLiteral("localhost"));
  const HostsToolView searched =
      hostsToolView(notifier->state(), testing::RecordingDesktop::english());
  EXPECT_EQ(searched.count, QStringLiteral("3 entries"));
  notifier->setSearchQuery(QStringLiteral("ip6-loopback"));
  EXPECT_EQ(hostsToolView(notifier->state(), testing::RecordingDesktop::english()).count,
            QStringLiteral("1 entry"));
  notifier->setSearchQuery(QStringLiteral("ada-laptop"));
  EXPECT_EQ(hostsToolView(notifier->state(), testing::RecordingDesktop::english()).rows.size(), 1);
  notifier->setSearchQuery(QStringLiteral("careful"));
  EXPECT_EQ(hostsToolView(notifier->state(), testing::RecordingDesktop::english()).rows.size(), 1);
  notifier->setSearchQuery(QStringLiteral("nothing like it"));
  EXPECT_EQ(hostsToolView(notifier->state(), testing::RecordingDesktop::english()).emptyText,
            QStringLiteral("No matching entries"));
}

TEST_F(Hosts, EditsMarkTheFileUnsavedAndSystemEntriesStay) {
  notifier->addEntry(QStringLiteral("  "), QStringLiteral("x"), QString());
  notifier->addEntry(QStringLiteral("10.0.0.9"), QStringLiteral(" "), QString());
  EXPECT_FALSE(notifier->state().hasUnsavedChanges);
  notifier->removeEntry(2);  // 127.0.0.1 localhost
  EXPECT_EQ(notifier->state().entries.size(), 10);
  notifier->toggleEntry(2);  // but it can be switched off
  EXPECT_FALSE(notifier->state().entries.at(2).enabled);
  EXPECT_TRUE(notifier->state().hasUnsavedChanges);
  notifier->toggleEntry(4);  // a blank line has no switch
  EXPECT_TRUE(notifier->state().entries.at(4).enabled);
  notifier->addEntry(QStringLiteral(" 192.168.1.20 "), QStringLiteral("nas.local"),
                     QStringLiteral("  "));
  EXPECT_EQ(notifier->state().entries.last().lineNumber, 10);
  EXPECT_EQ(notifier->state().entries.last().comment, std::nullopt);
  notifier->removeEntry(6);
  EXPECT_EQ(notifier->state().entries.size(), 10);
}

TEST_F(Hosts, SavesThroughTheAdministratorPromptFromAPrivateCopy) {
  notifier->addEntry(QStringLiteral("0.0.0.0"), QStringLiteral("ads.example"), QString());
  notifier->save();
  settle();
  ASSERT_EQ(elevation->calls.size(), 1);
  const QStringList call = elevation->calls.at(0);
  ASSERT_EQ(call.size(), 4);
  EXPECT_EQ(call.at(0), QStringLiteral("/bin/cp"));
  EXPECT_EQ(call.at(1), QStringLiteral("--"));
  EXPECT_TRUE(call.at(2).contains(QStringLiteral("/zelmor_")));
  EXPECT_EQ(call.at(3), path);
  EXPECT_EQ(elevation->copied, kFixture + "0.0.0.0\tads.example\n");
  EXPECT_FALSE(QFile::exists(call.at(2)));  // the private copy is gone
  EXPECT_FALSE(notifier->state().hasUnsavedChanges);
  EXPECT_FALSE(notifier->state().isSaving);
}

// A file edited on two systems: one line ended by CRLF among eight ended by LF. A save gives
// every line its own ending back; switched lines change their text, not their ending, and an
// added line ends as most of the file's lines do.
TEST_F(Hosts, MixedLineEndingsComeBackByteForByte) {
  const QByteArray mixed =
      "# hosts\n127.0.0.1\tlocalhost\r\n::1 localhost\n\n10.0.0.5 printer\n"
      "#10.0.0.6 scanner\n192.168.0.2 nas\n# end\n10.0.0.7 box\n";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(mixed);
  file.close();
  notifier->loadHosts();
  ASSERT_EQ(notifier->state().entries.size(), 9);
  notifier->save();
  settle();
  EXPECT_EQ(elevation->copied, mixed) << "a save without edits changes nothing";

  notifier->toggleEntry(1);  // the CRLF line
  notifier->toggleEntry(4);  // 10.0.0.5 printer
  notifier->addEntry(QStringLiteral("0.0.0.0"), QStringLiteral("ads.example"), QString());
  notifier->save();
  settle();
  EXPECT_EQ(elevation->copied,
            "# hosts\n# 127.0.0.1\tlocalhost\r\n::1 localhost\n\n# 10.0.0.5\tprinter\n"
            "#10.0.0.6 scanner\n192.168.0.2 nas\n# end\n10.0.0.7 box\n0.0.0.0\tads.example\n");
}

TEST(HostsFile, LineEndingsOfEachLineAndOfTheLastOne) {
  struct Case {
    QByteArray read;
    QByteArray added;  // written back with "a.example" added
  } cases[] = {
      {"1.1.1.1 a\r\n2.2.2.2 b\n3.3.3.3 c\n",
       "1.1.1.1 a\r\n2.2.2.2 b\n3.3.3.3 c\n0.0.0.0\ta.example\n"},
      {"1.1.1.1 a\r\n2.2.2.2 b\r\n3.3.3.3 c",
       "1.1.1.1 a\r\n2.2.2.2 b\r\n3.3.3.3 c\r\n0.0.0.0\ta.example"},
      {"1.1.1.1 a\r2.2.2.2 b\r", "1.1.1.1 a\r2.2.2.2 b\r0.0.0.0\ta.example\r"},
      {"", "0.0.0.0\ta.example"},
  };
  for (const Case& c : cases) {
    HostsText parsed = parseHostsText(QString::fromUtf8(c.read));
    EXPECT_EQ(serializeHosts(parsed.entries, parsed.lineBreak, parsed.finalLineBreak).toUtf8(),
              c.read);
    HostsEntry added;
    added.ip = QStringLiteral("0.0.0.0");
    added.hostname = QStringLiteral("a.example");
    parsed.entries.append(added);
    EXPECT_EQ(serializeHosts(parsed.entries, parsed.lineBreak, parsed.finalLineBreak).toUtf8(),
              c.added)
        << c.read.toStdString();
  }
}

TEST_F(Hosts, AnEditMadeDuringASaveStaysUnsaved) {
  elevation->hold = true;
  notifier->toggleEntry(6);
  notifier->save();
  notifier->toggleEntry(7);
  elevation->release({PrivilegedResult::Outcome::done, {}});
  settle();
  EXPECT_FALSE(notifier->state().isSaving);
  EXPECT_TRUE(notifier->state().hasUnsavedChanges);
}

TEST_F(Hosts, FailuresReadAsOneLine) {
  elevation->answer = {PrivilegedResult::Outcome::canceled, {}};
  notifier->toggleEntry(6);
  notifier->save();
  settle();
  EXPECT_EQ(errorText(), QStringLiteral("Failed to save hosts file: Authorization was canceled"));
  EXPECT_TRUE(notifier->state().hasUnsavedChanges);

  elevation->answer = {PrivilegedResult::Outcome::failed, QStringLiteral("cp: read-only")};
  notifier->save();
  settle();
  EXPECT_EQ(errorText(), QStringLiteral("Failed to save hosts file: cp: read-only"));

  flushAnswer = {PrivilegedResult::Outcome::failed, QStringLiteral("no resolver")};
  EXPECT_FALSE(notifier->flushDns().result());
  EXPECT_EQ(errorText(), QStringLiteral("Failed to flush DNS: no resolver"));
  notifier->clearError();
  EXPECT_EQ(errorText(), std::nullopt);

  QFile::remove(path);
  notifier->loadHosts();
  EXPECT_EQ(errorText(), QStringLiteral("Hosts file not found at ") + path);
  EXPECT_EQ(notifier->state().entries.size(), 10);  // the list stays
}

TEST_F(Hosts, PrivilegedStepsWithoutAPromptOrACacheSaySo) {
  // pkexec's own words when polkit cannot be reached, as the elevation reads them.
  ProgramOutcome noAuthority;
  noAuthority.started = true;
  noAuthority.exitCode = 127;
  noAuthority.errorOutput = QStringLiteral(
      "Error getting authority: Error initializing authority: Could not connect: No such file or "
      "directory\n");
  elevation->answer =
      linuxPrivilegedResult(kit::privilegedLaunch(QStringLiteral("/bin/cp"), {}, false,
                                                  QStringLiteral("/usr/bin/pkexec")),
                            noAuthority);
  notifier->toggleEntry(6);
  notifier->save();
  settle();
  EXPECT_EQ(errorText(), QStringLiteral("Failed to save hosts file: No administrator prompt is "
                                        "available (no polkit agent)"));

  // The host answers a missing DNS cache before any prompt.
  flushAnswer =
      maintenanceFlushResult({{"success", false},
                              {"code", "noDnsCache"},
                              {"message", "No DNS cache runs on this system: nothing to flush"}});
  EXPECT_FALSE(notifier->flushDns().result());
  EXPECT_EQ(
      errorText(),
      QStringLiteral("Failed to flush DNS: No DNS cache runs on this system: nothing to flush"));
  flushAnswer = maintenanceFlushResult({{"success", false}, {"code", "noAdminPrompt"}});
  EXPECT_FALSE(notifier->flushDns().result());
  EXPECT_EQ(errorText(), QStringLiteral("Failed to flush DNS: No administrator prompt is "
                                        "available (no polkit agent)"));
  flushAnswer = maintenanceFlushResult({{"success", true}, {"code", "dnsFlushed"}});
  EXPECT_TRUE(notifier->flushDns().result());
}

// Without pkexec (and not root) neither the save nor the host's flush can ask: both name
// the missing program and its package instead of blaming a polkit agent.
TEST_F(Hosts, AMissingPkexecIsNamedForTheSaveAndTheFlush) {
  elevation->answer = {PrivilegedResult::Outcome::missingProgram, QStringLiteral("pkexec")};
  notifier->toggleEntry(6);
  notifier->save();
  settle();
  EXPECT_EQ(errorText(), QStringLiteral("Failed to save hosts file: pkexec is not installed. "
                                        "Install it with: sudo apt install pkexec"));
  EXPECT_TRUE(notifier->state().hasUnsavedChanges);
  flushAnswer = maintenanceFlushResult({{"success", false},
                                        {"code", "commandNotFound"},
                                        {"message", "pkexec is not installed"},
                                        {"arg", "pkexec"}});
  EXPECT_FALSE(notifier->flushDns().result());
  EXPECT_EQ(errorText(), QStringLiteral("Failed to flush DNS: pkexec is not installed. Install "
                                        "it with: sudo apt install pkexec"));
}

TEST_F(Hosts, TextThatIsNotUtf8CannotBeRead) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("127.0.0.1 caf\xe9\n");
  file.close();
  notifier->loadHosts();
  ASSERT_TRUE(errorText().has_value());
  EXPECT_TRUE(errorText()->startsWith(QStringLiteral("Failed to read hosts file: ")));
}

}  // namespace
}  // namespace zt::app::tools
