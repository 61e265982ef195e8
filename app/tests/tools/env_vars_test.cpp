// The environment variables tool: reading `env` output, path variables, and the fall-back
// to this process's environment with the reason when the login shell does not answer.
#include "features/tools/models/env_vars.h"

#include <gtest/gtest.h>

#include "features/tools/presenters/env_vars_presenter.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "tools_fakes.h"

namespace zt::app::tools {
namespace {

TEST(EnvOutput, CollectsMultiLineValuesAndDropsWhatComesBefore) {
  const QList<EnvVariable> variables =
      parseEnvOutput(QStringLiteral("Welcome to the machine\r\n"
                                    "PATH=/usr/bin:/bin\n"
                                    "NOTE=first line\n"
                                    "second line\n"
                                    "third=looks like a variable\n"
                                    "home=/home/a\n"
                                    "home=/home/b\n"));
  ASSERT_EQ(variables.size(), 4);
  EXPECT_EQ(variables.at(0), EnvVariable("home", "/home/b"));
  EXPECT_EQ(variables.at(1), EnvVariable("NOTE", "first line\nsecond line"));
  EXPECT_EQ(variables.at(2), EnvVariable("PATH", "/usr/bin:/bin"));
  EXPECT_EQ(variables.at(3), EnvVariable("third", "looks like a variable"));
}

TEST(EnvOutput, PathVariablesAndTheirParts) {
  for (const char* name : {"PATH", "MANPATH", "DYLD_LIBRARY_PATH", "LD_LIBRARY_PATH"}) {
    EXPECT_TRUE(isPathVariable(QString::fromLatin1(name))) << name;
  }
  for (const char* name : {"PATHS", "path", "CLASSPATHX"}) {
    EXPECT_FALSE(isPathVariable(QString::fromLatin1(name))) << name;
  }
  EXPECT_EQ(pathParts(QStringLiteral("/a::/b:")), (QStringList{"/a", "/b"}));
  EXPECT_EQ(testing::RecordingDesktop::english().toolEnv_pathEntries(0),
            QStringLiteral("no entries"));
}

class EnvVars : public ::testing::Test {
 protected:
  void SetUp() override {
    zt::test::ensureQtApp();
    qputenv("SHELL", "/bin/bash");
    runner = std::make_shared<testing::RecordedRunner>();
    services.runner = runner;
    services.desktop = desktop;
  }
  EnvVarsToolView loaded() {
    EnvVarsPresenter presenter(services);
    presenter.load();
    zt::test::pump(2);
    return presenter.view();
  }

  std::shared_ptr<testing::RecordedRunner> runner;
  std::shared_ptr<testing::RecordingDesktop> desktop =
      std::make_shared<testing::RecordingDesktop>();
  ToolsServices services;
};

TEST_F(EnvVars, AsksTheLoginShellWithinFiveSeconds) {
  ProgramOutcome answer;
  answer.started = true;
  answer.exitCode = 0;
  answer.output = QStringLiteral("PATH=/usr/bin::/bin\nLANG=C.UTF-8\n");
  runner->outcomes.insert(QStringLiteral("/bin/bash"), answer);
  const EnvVarsToolView view = loaded();
  EXPECT_EQ(runner->calls, QStringList{QStringLiteral("/bin/bash|-ilc|env")});
  EXPECT_EQ(runner->limits, QList<int>{5000});
  EXPECT_EQ(view.source, QStringLiteral("Source: Login shell (bash)"));
  EXPECT_EQ(view.warning, QString());
  ASSERT_EQ(view.rows.size(), 2);
  EXPECT_EQ(view.rows.at(1).value, QStringLiteral("2 entries"));
  EXPECT_EQ(view.count, QStringLiteral("2 / 2"));
}

TEST_F(EnvVars, FallsBackToThisProcessWithTheReason) {
  struct Case {
    ProgramOutcome outcome;
    QString warning;
  };
  ProgramOutcome exited;
  exited.started = true;
  exited.exitCode = 1;
  ProgramOutcome silent;
  silent.started = true;
  silent.exitCode = 0;
  ProgramOutcome hung;
  hung.started = true;
  hung.timedOut = true;
  ProgramOutcome missing;
  missing.errorOutput = QStringLiteral("No such file or directory");
  const Case cases[] = {
      {exited, QStringLiteral("Failed to query login shell: shell exited with code 1")},
      {silent, QStringLiteral("Failed to query login shell: shell exited with code 0")},
      {hung, QStringLiteral("Failed to query login shell: /bin/bash -ilc env did not finish within "
                            "5 seconds; showing this process’s environment instead")},
      {missing, QStringLiteral("Failed to query login shell: No such file or directory")},
  };
  for (const Case& c : cases) {
    runner->outcomes.insert(QStringLiteral("/bin/bash"), c.outcome);
    const EnvVarsToolView view = loaded();
    EXPECT_EQ(view.warning, c.warning);
    EXPECT_EQ(view.source, QStringLiteral("Source: Process env"));
    EXPECT_FALSE(view.rows.isEmpty());
  }
}

TEST_F(EnvVars, TheSearchLooksIntoValuesAndCopyingNamesTheVariable) {
  ProgramOutcome answer;
  answer.started = true;
  answer.exitCode = 0;
  answer.output = QStringLiteral("EDITOR=vim\nPROJECTS=/home/a/work\n");
  runner->outcomes.insert(QStringLiteral("/bin/bash"), answer);
  EnvVarsPresenter presenter(services);
  presenter.load();
  zt::test::pump(2);
  presenter.setQuery(QStringLiteral("WORK"));
  ASSERT_EQ(presenter.view().rows.size(), 1);
  EXPECT_EQ(presenter.view().rows.at(0).name, QStringLiteral("PROJECTS"));
  EXPECT_EQ(presenter.view().count, QStringLiteral("1 / 2"));
  presenter.copyValue(QStringLiteral("EDITOR"));
  EXPECT_EQ(desktop->copied, QStringList{QStringLiteral("vim")});
  EXPECT_EQ(desktop->successes, QStringList{QStringLiteral("Copied EDITOR")});
}

}  // namespace
}  // namespace zt::app::tools
