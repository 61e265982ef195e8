// The permissions editor: stat output on both systems, the symbolic notation, the edit of
// the mode bits and the way a change reaches chmod or the administrator prompt.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>

#include "core/shell/services/tarvo_platform.h"
#include "features/tools/models/file_permissions.h"
#include "features/tools/presenters/permissions_presenter.h"
#include "features/tools/presenters/permissions_tool_view.h"
#include "features/tools/state/permissions_notifier.h"
#include "program_outcomes.h"
#include "services/privileged_launch.h"
#include "shared/utils/platform_utils.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "tools_fakes.h"

namespace zt::app::tools {
namespace {

using testing::exited;

TEST(PermissionModes, SymbolicNotationMarksTheSpecialBits) {
  const QList<std::pair<int, const char*>> cases{{0755, "rwxr-xr-x"},  {04755, "rwsr-xr-x"},
                                                 {01777, "rwxrwxrwt"}, {02644, "rw-r-Sr--"},
                                                 {0, "---------"},     {07000, "--S--S--T"}};
  for (const auto& [mode, symbolic] : cases) {
    EXPECT_EQ(modeToSymbolic(mode), QLatin1String(symbolic)) << mode;
  }
  EXPECT_EQ(modeText(04755), QStringLiteral("4755"));
  EXPECT_EQ(modeText(0), QStringLiteral("0"));
  EXPECT_EQ(paddedModeText(0), QStringLiteral("000"));
  EXPECT_EQ(paddedModeText(07), QStringLiteral("007"));
  EXPECT_EQ(paddedModeText(04755), QStringLiteral("4755"));
  EXPECT_EQ(parseTypedMode(QStringLiteral("0644")), 0644);
  EXPECT_EQ(parseTypedMode(QStringLiteral("777")), 0777);
  EXPECT_FALSE(parseTypedMode(QStringLiteral("4755")).has_value());
  EXPECT_FALSE(parseTypedMode(QStringLiteral("")).has_value());
  EXPECT_FALSE(parseTypedMode(QStringLiteral("8")).has_value());
}

TEST(PermissionModes, StatOutputOfBothSystems) {
  auto mac = parseStatOutput(QStringLiteral("/Users/ada/notes.txt"),
                             QStringLiteral("100644 ada staff 1234 1700000000\n"), 8);
  ASSERT_TRUE(std::holds_alternative<FilePermInfo>(mac));
  const FilePermInfo file = std::get<FilePermInfo>(mac);
  EXPECT_EQ(file.name, QStringLiteral("notes.txt"));
  EXPECT_FALSE(file.isDirectory);
  EXPECT_EQ(file.mode, 0644);
  EXPECT_EQ(file.owner, QStringLiteral("ada"));
  EXPECT_EQ(file.group, QStringLiteral("staff"));
  EXPECT_EQ(file.size, 1234);
  EXPECT_EQ(file.modified.toSecsSinceEpoch(), 1700000000);

  auto fromLinux =
      parseStatOutput(QStringLiteral("/srv/share/"), QStringLiteral("43ed root users 4096 1"), 16);
  ASSERT_TRUE(std::holds_alternative<FilePermInfo>(fromLinux));
  EXPECT_TRUE(std::get<FilePermInfo>(fromLinux).isDirectory);
  EXPECT_EQ(std::get<FilePermInfo>(fromLinux).mode, 01755);
  EXPECT_EQ(std::get<FilePermInfo>(fromLinux).name, QString());

  auto short_ = parseStatOutput(QStringLiteral("/x"), QStringLiteral(" 100644 ada staff \n"), 8);
  ASSERT_TRUE(std::holds_alternative<PermissionsError>(short_));
  EXPECT_EQ(std::get<PermissionsError>(short_),
            (PermissionsError{PermissionsErrorCode::unexpectedOutput,
                              QStringLiteral("100644 ada staff")}));
  auto badMode = parseStatOutput(QStringLiteral("/x"), QStringLiteral("zz ada staff 1 1"), 8);
  EXPECT_EQ(std::get<PermissionsError>(badMode),
            (PermissionsError{PermissionsErrorCode::unparsableMode, QStringLiteral("zz")}));
}

TEST(PermissionModes, EveryErrorHasItsLine) {
  const AppLocalizations& l10n = testing::RecordingDesktop::english();
  const QList<std::pair<PermissionsError, const char*>> cases{
      {{PermissionsErrorCode::statFailed, QStringLiteral("No such file")},
       "Failed to read permissions: No such file"},
      {{PermissionsErrorCode::unexpectedOutput, QStringLiteral("a\nb")},
       "Failed to read permissions: a\nb"},
      {{PermissionsErrorCode::readFailed, QString()}, "Failed to read permissions: "},
      {{PermissionsErrorCode::notFound, QStringLiteral("/gone")}, "File not found: /gone"},
      {{PermissionsErrorCode::unparsableMode, QStringLiteral("zz")}, "Could not parse mode: zz"},
      {{PermissionsErrorCode::authorizationCanceled, QString()}, "Authorization was canceled"},
      {{PermissionsErrorCode::noAdminPrompt, QStringLiteral("Error getting authority: …")},
       "No administrator prompt is available (no polkit agent)"},
      {{PermissionsErrorCode::missingProgram, QStringLiteral("pkexec")},
       "Failed to apply permissions: pkexec is not installed. Install it with: sudo apt install "
       "pkexec"},
      {{PermissionsErrorCode::applyFailed, QStringLiteral("chmod: denied")},
       "Failed to apply permissions: chmod: denied"},
      {{PermissionsErrorCode::unsupported, QString()}, "Unsupported platform"}};
  for (const auto& [error, text] : cases) {
    EXPECT_EQ(permissionsErrorText(error, l10n, TarvoPlatform::linux), QString::fromUtf8(text));
  }
}

class Permissions : public ::testing::Test {
 protected:
  // The application runs as a user here; a test that runs it as root says so.
  const kit::ScopedRootState asUser{false};
  void SetUp() override {
    zt::test::ensureQtApp();
    runner = std::make_shared<testing::RecordedRunner>();
    elevation = std::make_shared<testing::FakePrivilegedRunner>();
  }
  std::unique_ptr<PermissionsNotifier> make(TarvoPlatform platform = TarvoPlatform::linux) {
    return std::make_unique<PermissionsNotifier>(runner, elevation, platform,
                                                 [] { return QStringLiteral("ada"); });
  }
  void statAnswers(const QString& output) {
    runner->outcomes.insert(QStringLiteral("stat"), exited(0, output));
  }
  std::shared_ptr<testing::RecordedRunner> runner;
  std::shared_ptr<testing::FakePrivilegedRunner> elevation;
};

TEST_F(Permissions, ReadsWithStatAndKeepsTheEditUntilItIsApplied) {
  statAnswers(QStringLiteral("81a4 ada ada 2048 1700000000\n"));
  runner->outcomes.insert(QStringLiteral("chmod"), exited(0, {}));
  auto notifier = make();
  notifier->loadFile(QStringLiteral("-rf"));
  zt::test::pump(2);
  EXPECT_EQ(runner->calls, QStringList{QStringLiteral("stat|-c|%f %U %G %s %Y|--|-rf")});
  ASSERT_TRUE(notifier->state().info.has_value());
  EXPECT_EQ(notifier->state().info->mode, 0644);
  EXPECT_FALSE(notifier->state().isLoading);

  notifier->toggleBit(0100);
  EXPECT_EQ(notifier->state().editedMode, 0744);
  EXPECT_TRUE(notifier->state().hasUnsavedChange());
  notifier->toggleBit(0100);
  EXPECT_EQ(notifier->state().editedMode, 0644);
  EXPECT_FALSE(notifier->state().hasUnsavedChange());

  notifier->setApplyRecursive(true);  // a file: no -R
  notifier->setEditedMode(0600);
  runner->calls.clear();
  notifier->applyPermissions();
  zt::test::pump(3);
  EXPECT_EQ(runner->calls, (QStringList{QStringLiteral("chmod|600|--|-rf"),
                                        QStringLiteral("stat|-c|%f %U %G %s %Y|--|-rf")}));
  EXPECT_TRUE(elevation->calls.isEmpty());
  EXPECT_FALSE(notifier->state().editedMode.has_value());
  EXPECT_TRUE(notifier->state().applyRecursive);
}

TEST_F(Permissions, SpecialBitsSurviveAndAFolderChangesRecursively) {
  statAnswers(QStringLiteral("40755 ada staff 64 1700000000"));
  runner->outcomes.insert(QStringLiteral("chmod"), exited(0, {}));
  auto notifier = make(TarvoPlatform::macOS);
  notifier->loadFile(QStringLiteral("/Users/ada/bin"));
  zt::test::pump(2);
  EXPECT_EQ(runner->calls.value(0), QStringLiteral("stat|-f|%p %Su %Sg %z %m|--|/Users/ada/bin"));
  notifier->setEditedMode(04755);
  notifier->toggleBit(020);
  EXPECT_EQ(notifier->state().editedMode, 04775);
  notifier->setApplyRecursive(true);
  runner->calls.clear();
  notifier->applyPermissions();
  zt::test::pump(3);
  EXPECT_EQ(runner->calls.value(0), QStringLiteral("chmod|-R|4775|--|/Users/ada/bin"));
}

TEST_F(Permissions, AnotherOwnersItemGoesStraightToThePromptAndACancelKeepsTheEdit) {
  statAnswers(QStringLiteral("81ed root root 10 1"));
  elevation->answer = {PrivilegedResult::Outcome::canceled, {}};
  auto notifier = make();
  notifier->loadFile(QStringLiteral("/usr/local/bin/tool"));
  zt::test::pump(2);
  notifier->toggleBit(02);
  runner->calls.clear();
  notifier->applyPermissions();
  zt::test::pump(3);
  EXPECT_TRUE(runner->calls.isEmpty());
  EXPECT_EQ(elevation->calls, QList<QStringList>{(QStringList{
                                  QStringLiteral("/bin/chmod"), QStringLiteral("757"),
                                  QStringLiteral("--"), QStringLiteral("/usr/local/bin/tool")})});
  EXPECT_EQ(notifier->state().error,
            (PermissionsError{PermissionsErrorCode::authorizationCanceled, {}}));
  EXPECT_EQ(notifier->state().editedMode, 0757);
  EXPECT_FALSE(notifier->state().isSaving);
}

TEST_F(Permissions, ARefusedChmodTriesThePromptOnceAndReportsChmod) {
  statAnswers(QStringLiteral("81a4 ada ada 10 1"));
  runner->outcomes.insert(QStringLiteral("chmod"),
                          exited(1, {}, QStringLiteral("chmod: Operation not permitted\n")));
  elevation->answer = {PrivilegedResult::Outcome::failed, QStringLiteral("Not authorised")};
  auto notifier = make();
  notifier->loadFile(QStringLiteral("/home/ada/f"));
  zt::test::pump(2);
  notifier->setEditedMode(0600);
  notifier->applyPermissions();
  zt::test::pump(3);
  EXPECT_EQ(elevation->calls.size(), 1);
  ASSERT_TRUE(notifier->state().error.has_value());
  EXPECT_EQ(notifier->state().error->code, PermissionsErrorCode::applyFailed);
  EXPECT_EQ(notifier->state().error->detail, QStringLiteral("chmod: Not authorised"));
  EXPECT_TRUE(notifier->state().hasUnsavedChange());
}

// A failed change of another user's item names what ran: the prompt for a user, chmod
// itself for root (which the privileged runner starts without a prompt); a missing pkexec
// is named with its package.
TEST_F(Permissions, AFailedPrivilegedChangeNamesWhatRanOrWhatIsMissing) {
  statAnswers(QStringLiteral("81a4 root root 10 1"));
  using O = PrivilegedResult::Outcome;
  struct Case {
    bool asRoot;
    PrivilegedResult answer;
    const char* text;
  };
  const Case cases[] = {
      {false,
       {O::failed, QStringLiteral("Read-only file system")},
       "Failed to apply permissions: pkexec: Read-only file system"},
      {true,
       {O::failed, QStringLiteral("Read-only file system")},
       "Failed to apply permissions: chmod: Read-only file system"},
      {false,
       {O::missingProgram, QStringLiteral("pkexec")},
       "Failed to apply permissions: pkexec is not installed. Install it with: sudo apt install "
       "pkexec"},
  };
  for (const Case& c : cases) {
    const kit::ScopedRootState user(c.asRoot);
    elevation->answer = c.answer;
    auto notifier = make();
    notifier->loadFile(QStringLiteral("/etc/motd"));
    zt::test::pump(2);
    notifier->setEditedMode(0600);
    notifier->applyPermissions();
    zt::test::pump(3);
    ASSERT_TRUE(notifier->state().error.has_value()) << c.asRoot;
    EXPECT_EQ(permissionsErrorText(*notifier->state().error, testing::RecordingDesktop::english(),
                                   TarvoPlatform::linux),
              QString::fromUtf8(c.text))
        << c.asRoot;
  }
}

TEST_F(Permissions, ReadFailuresLeaveNothingLoaded) {
  auto notifier = make();
  notifier->loadFile(QStringLiteral("/nowhere"));  // stat did not start
  zt::test::pump(2);
  EXPECT_EQ(notifier->state().error->code, PermissionsErrorCode::readFailed);
  runner->outcomes.insert(QStringLiteral("stat"),
                          exited(1, {}, QStringLiteral(" stat: cannot stat '/nowhere'\n")));
  notifier->loadFile(QStringLiteral("/nowhere"));
  zt::test::pump(2);
  EXPECT_EQ(notifier->state().error,
            (PermissionsError{PermissionsErrorCode::statFailed,
                              QStringLiteral("stat: cannot stat '/nowhere'")}));
  EXPECT_FALSE(notifier->state().info.has_value());
  auto windows = make(TarvoPlatform::windows);
  windows->loadFile(QStringLiteral("C:\\x"));
  zt::test::pump(2);
  EXPECT_EQ(windows->state().error->code, PermissionsErrorCode::unsupported);
}

TEST_F(Permissions, AReadThatEndsAfterTheToolClosedWritesNothing) {
  class HeldRunner final : public ProgramRunner {
   public:
    QFuture<std::optional<QString>> run(const QString&, const QStringList&) override {
      return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    QFuture<ProgramOutcome> execute(const QString&, const QStringList&, int) override {
      return held.start();
    }
    testing::Held<ProgramOutcome> held;
  };
  auto held = std::make_shared<HeldRunner>();
  auto notifier = std::make_unique<PermissionsNotifier>(held, elevation, TarvoPlatform::linux);
  notifier->loadFile(QStringLiteral("/tmp/x"));
  notifier.reset();
  held->held.answer(exited(0, QStringLiteral("81a4 ada ada 1 1")));
  zt::test::pump(2);
  SUCCEED();
}

int modeOf(const QString& path, bool followLink = true) {
  struct stat info {};
  const QByteArray name = QFile::encodeName(path);
  if ((followLink ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0) {
    return -1;
  }
  return info.st_mode & 07777;
}

// A file of 0644 and a link to it, changed with the system's own stat and chmod.
TEST_F(Permissions, ALinkShowsAndChangesItsTargetAndStaysALink) {
  QTemporaryDir temp;
  const QString target = QDir(temp.path()).canonicalPath() + QStringLiteral("/notes.txt");
  const QString link = temp.filePath(QStringLiteral("notes-link"));
  QFile file(target);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link(target, link));

  auto notifier = std::make_unique<PermissionsNotifier>(std::make_shared<ProcessProgramRunner>(),
                                                        elevation, TarvoPlatform::linux);
  notifier->loadFile(link);
  ASSERT_TRUE(zt::test::pumpUntil([&] { return !notifier->state().isLoading; }));
  ASSERT_TRUE(notifier->state().info.has_value()) << notifier->state().error->detail.toStdString();
  const FilePermInfo info = *notifier->state().info;
  EXPECT_EQ(info.mode, 0644);  // the link's own bits would read 0777
  EXPECT_EQ(info.path, target);
  EXPECT_EQ(info.name, QStringLiteral("notes.txt"));
  EXPECT_EQ(info.linkPath, link);
  const AppLocalizations& l10n = testing::RecordingDesktop::english();
  EXPECT_EQ(permissionsToolView(notifier->state(), l10n).linkNote,
            QStringLiteral("Opened through the symbolic link ") + link);

  notifier->toggleBit(04);  // others may no longer read
  notifier->applyPermissions();
  ASSERT_TRUE(zt::test::pumpUntil([&] {
    return !notifier->state().isSaving && !notifier->state().isLoading &&
           !notifier->state().editedMode;
  }));
  EXPECT_FALSE(notifier->state().error.has_value());
  EXPECT_EQ(modeOf(target), 0640);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
  EXPECT_TRUE(elevation->calls.isEmpty());  // the file is the user's own
  ASSERT_TRUE(notifier->state().info.has_value());
  EXPECT_EQ(notifier->state().info->mode, 0640);
  EXPECT_EQ(notifier->state().info->linkPath, link);
}

TEST_F(Permissions, ALinkToNothingIsNotReadAtAll) {
  QTemporaryDir temp;
  const QString link = temp.filePath(QStringLiteral("dangling"));
  ASSERT_TRUE(QFile::link(temp.filePath(QStringLiteral("gone")), link));
  auto notifier = make();
  notifier->loadFile(link);
  zt::test::pump(2);
  EXPECT_TRUE(runner->calls.isEmpty());
  EXPECT_EQ(notifier->state().error, (PermissionsError{PermissionsErrorCode::notFound,
                                                       temp.filePath(QStringLiteral("gone"))}));
  EXPECT_FALSE(notifier->state().info.has_value());
}

// The user's own file goes to the plain chmod even when USER is unset or names another.
TEST_F(Permissions, TheCurrentUserComesFromTheProcessNotFromUser) {
  const std::optional<QString> me = platform_utils::currentUserName();
  ASSERT_TRUE(me.has_value());
  const QByteArray saved = qgetenv("USER");
  const bool hadUser = qEnvironmentVariableIsSet("USER");
  for (const char* user : {static_cast<const char*>(nullptr), "root", ""}) {
    if (user) {
      qputenv("USER", user);
    } else {
      qunsetenv("USER");
    }
    EXPECT_EQ(PermissionsNotifier::userOfProcess(), *me);
    runner->calls.clear();
    elevation->calls.clear();
    statAnswers(QStringLiteral("81a4 %1 %1 1 1").arg(*me));
    runner->outcomes.insert(QStringLiteral("chmod"), exited(0, {}));
    auto notifier = std::make_unique<PermissionsNotifier>(runner, elevation, TarvoPlatform::linux);
    notifier->loadFile(QStringLiteral("/home/me/own.txt"));
    zt::test::pump(2);
    notifier->setEditedMode(0600);
    notifier->applyPermissions();
    zt::test::pump(3);
    EXPECT_EQ(runner->calls.value(1), QStringLiteral("chmod|600|--|/home/me/own.txt"));
    EXPECT_TRUE(elevation->calls.isEmpty()) << (user ? user : "unset");
  }
  if (hadUser) {
    qputenv("USER", saved);
  } else {
    qunsetenv("USER");
  }
}

TEST_F(Permissions, ThePresenterShowsAnErrorOnceAndTakesOnlyModesUpTo777) {
  ToolsServices services;
  services.runner = runner;
  services.privileged = elevation;
  services.platform = TarvoPlatform::linux;
  auto desktop = std::make_shared<testing::RecordingDesktop>();
  services.desktop = desktop;
  statAnswers(QStringLiteral("81a4 nobody nogroup 1 1"));
  elevation->answer = {PrivilegedResult::Outcome::canceled, {}};
  PermissionsPresenter presenter(services);
  presenter.submitPath(QStringLiteral("   "));
  EXPECT_TRUE(runner->calls.isEmpty());
  presenter.submitPath(QStringLiteral("  /srv/file \n"));
  zt::test::pump(2);
  EXPECT_EQ(presenter.view().body, QStringLiteral("editor"));
  EXPECT_EQ(presenter.view().octal, QStringLiteral("644"));
  presenter.submitOctal(QStringLiteral("4755"));
  EXPECT_FALSE(presenter.view().unsaved);
  presenter.submitOctal(QStringLiteral("0640"));
  EXPECT_TRUE(presenter.view().unsaved);
  EXPECT_EQ(presenter.view().symbolic, QStringLiteral("rw-r-----"));
  EXPECT_EQ(presenter.view().rows.at(1).cells.at(0).set, true);
  EXPECT_EQ(presenter.view().rows.at(2).cells.at(0).bit, 04);
  presenter.apply();
  zt::test::pump(3);
  EXPECT_EQ(desktop->errors, QStringList{QStringLiteral("Authorization was canceled")});
  EXPECT_FALSE(presenter.notifier().state().error.has_value());
  EXPECT_TRUE(presenter.view().unsaved);
  presenter.apply();
  zt::test::pump(3);
  EXPECT_EQ(desktop->errors.size(), 2);
}

TEST(PrivilegedRunner, PkexecOutcomesIncludingNoAdministratorPrompt) {
  struct Case {
    bool started;
    int exitCode;
    const char* errorOutput;
    PrivilegedResult::Outcome outcome;
    const char* detail;
  };
  using O = PrivilegedResult::Outcome;
  const Case cases[] = {
      {true, 0, "", O::done, ""},
      {true, 126, "", O::canceled, ""},
      {true, 127,
       "Error getting authority: Error initializing authority: Could not connect: No such file "
       "or directory\n",
       O::noPrompt,
       "Error getting authority: Error initializing authority: Could not connect: No such file "
       "or directory"},
      {true, 127, "Error executing command as another user: No authentication agent found.\n",
       O::noPrompt, "Error executing command as another user: No authentication agent found."},
      {true, 127, "Error executing command as another user: Not authorized\n", O::failed,
       "Error executing command as another user: Not authorized"},
      {true, 127, "", O::failed, "Not authorised"},
      {true, 1, "chmod: cannot access 'x'\n", O::failed, "chmod: cannot access 'x'"},
      {false, -1, "No such file or directory", O::failed, "No such file or directory"},
  };
  const kit::PrivilegedLaunch throughPkexec = kit::privilegedLaunch(
      QStringLiteral("/bin/chmod"), {}, false, QStringLiteral("/usr/bin/pkexec"));
  for (const Case& c : cases) {
    ProgramOutcome run;
    run.started = c.started;
    run.exitCode = c.exitCode;
    run.errorOutput = QString::fromUtf8(c.errorOutput);
    const PrivilegedResult result = linuxPrivilegedResult(throughPkexec, run);
    EXPECT_EQ(result.outcome, c.outcome) << c.exitCode << " " << c.errorOutput;
    EXPECT_EQ(result.detail, QString::fromUtf8(c.detail)) << c.exitCode << " " << c.errorOutput;
  }
}

// What starts for one privileged step: pkexec as a user, the program itself as root (also
// without pkexec, and a 126 or 127 of the program is then its own failure), nothing at all
// when pkexec is missing.
TEST(PrivilegedRunner, RunsDirectlyAsRootThroughPkexecOtherwiseAndNamesAMissingPkexec) {
  zt::test::ensureQtApp();
  struct Case {
    bool asRoot;
    const char* pkexec;
    QStringList call;  // empty: nothing starts
    PrivilegedResult::Outcome outcome;
    const char* detail;
  };
  using O = PrivilegedResult::Outcome;
  const Case cases[] = {
      {false,
       "/usr/bin/pkexec",
       {"/usr/bin/pkexec", "/bin/cp", "--", "/tmp/h", "/etc/hosts"},
       O::canceled,
       ""},
      {false, "", {}, O::missingProgram, "pkexec"},
      {true,
       "/usr/bin/pkexec",
       {"/bin/cp", "--", "/tmp/h", "/etc/hosts"},
       O::failed,
       "cp: read-only file system"},
      {true, "", {"/bin/cp", "--", "/tmp/h", "/etc/hosts"}, O::failed, "cp: read-only file system"},
  };
  for (const Case& c : cases) {
    const kit::ScopedRootState user(c.asRoot);
    auto runner = std::make_shared<testing::RecordedRunner>();
    runner->outcomes.insert(QStringLiteral("/usr/bin/pkexec"), exited(126, {}));
    runner->outcomes.insert(QStringLiteral("/bin/cp"),
                            exited(126, {}, QStringLiteral("cp: read-only file system\n")));
    LinuxPrivilegedRunner privileged(runner, QString::fromLatin1(c.pkexec));
    QFuture<PrivilegedResult> answer = privileged.run(
        QStringLiteral("/bin/cp"),
        {QStringLiteral("--"), QStringLiteral("/tmp/h"), QStringLiteral("/etc/hosts")});
    zt::test::pump(2);
    ASSERT_TRUE(answer.isFinished()) << c.asRoot << c.pkexec;
    const QStringList expected =
        c.call.isEmpty() ? QStringList() : QStringList{c.call.join(QLatin1Char('|'))};
    EXPECT_EQ(runner->calls, expected) << c.asRoot << c.pkexec;
    EXPECT_EQ(answer.result().outcome, c.outcome) << c.asRoot << c.pkexec;
    EXPECT_EQ(answer.result().detail, QString::fromLatin1(c.detail)) << c.asRoot << c.pkexec;
  }
}

}  // namespace
}  // namespace zt::app::tools
