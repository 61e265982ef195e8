// Quitting and activating act only on the process the user was shown: the pid is checked
// again, as the same process and still listed, after it has been pinned.
#include <gtest/gtest.h>

#include <QProcess>

#include "background_apps/background_apps_handler.h"
#include "background_apps/linux_background_apps.h"
#include "background_apps/session_fixtures.h"
#include "support/host_test_support.h"

namespace zt::host {
namespace {

using test::FakeCommandRunner;
using test::ProcTree;
using zmkit::MethodReply;

struct CheckingSignaller : ProcessSignaller {
  QList<std::pair<qint64, bool>> sent;
  int checks = 0;
  bool signal(qint64 pid, bool force, const std::function<bool()>& stillTheTarget) override {
    ++checks;
    if (!stillTheTarget()) return false;
    sent.append({pid, force});
    return true;
  }
};

struct WindowsWithActivation : WindowList {
  explicit WindowsWithActivation(std::shared_ptr<WindowList> inner) : inner(std::move(inner)) {}
  std::optional<QList<WindowInfo>> windows() override {
    if (unreadable) return std::nullopt;
    return inner->windows();
  }
  bool activate(const QString& id) override {
    activated.append(id);
    return true;
  }
  std::shared_ptr<WindowList> inner;
  bool unreadable = false;
  QStringList activated;
};

// The recorded GNOME session, listed once; then the case changes it before the quit.
class RecordedSession {
 public:
  RecordedSession() {
    tree.addRecorded("gnome_x11");
    test::answerRecordedXprop(runner, "gnome_x11");
    windows = std::make_shared<WindowsWithActivation>(std::make_shared<X11WindowList>(
        runner, test::sessionEnvironment("x11"), "/usr/bin/xprop", QString()));
    source = std::make_unique<LinuxBackgroundApps>(
        std::make_shared<ProcFsProcessTable>(tree.path(), 100,
                                             [] { return ProcTree::kBootTime + 100000; }),
        windows, signaller, 1000, 2601, test::instantInterval());
  }
  BackgroundApp listed(const QString& name) {
    const auto apps = source->list();
    EXPECT_TRUE(apps);
    for (const BackgroundApp& app : apps.value_or(QList<BackgroundApp>())) {
      if (app.name == name) return app;
    }
    ADD_FAILURE() << "not listed: " << name.toStdString();
    return {};
  }

  ProcTree tree;
  FakeCommandRunner runner;
  std::shared_ptr<WindowsWithActivation> windows;
  std::shared_ptr<CheckingSignaller> signaller = std::make_shared<CheckingSignaller>();
  std::unique_ptr<LinuxBackgroundApps> source;
};

TEST(QuitTarget, IsSignalledOnlyWhileItIsStillTheListedProcess) {
  const QString cgroup =
      "/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-nextcloud-1530.scope";
  const QByteArray gui("HOME=/home/u\0DISPLAY=:0\0", 24);
  struct Case {
    const char* what;
    std::function<void(RecordedSession&)> change;
    bool signalled;
  } cases[] = {
      {"unchanged", [](RecordedSession&) {}, true},
      {"the pid now belongs to a later process",
       [&](RecordedSession& s) {
         s.tree.addProcess(1530, "nextcloud", 1295, 0, 1000, gui, "/usr/bin/nextcloud", 150000, 100,
                           99000, cgroup);
       },
       false},
      {"the pid now belongs to the session bus",
       [&](RecordedSession& s) {
         s.tree.addProcess(1530, "dbus-daemon", 1180, 0, 1000, gui, "/usr/bin/dbus-daemon", 4000,
                           100, 99000, cgroup);
       },
       false},
      {"the process has ended", [](RecordedSession& s) { s.tree.removeProcess(1530); }, false},
      {"the window list can no longer be read",
       [](RecordedSession& s) { s.windows->unreadable = true; }, false},
  };
  for (const Case& c : cases) {
    RecordedSession session;
    const BackgroundApp nextcloud = session.listed("nextcloud");
    c.change(session);
    EXPECT_EQ(session.source->quit(nextcloud, true), c.signalled) << c.what;
    EXPECT_EQ(session.signaller->sent.size(), c.signalled ? 1 : 0) << c.what;
    EXPECT_EQ(session.signaller->checks, 1) << c.what;
    if (c.signalled) {
      EXPECT_EQ(session.signaller->sent[0], (std::pair<qint64, bool>{1530, true}));
    }
  }
}

TEST(QuitTarget, ActivationChecksTheSameProcess) {
  RecordedSession session;
  const BackgroundApp keepass = session.listed("keepassxc");
  EXPECT_TRUE(keepass.isHidden);
  EXPECT_TRUE(session.source->activate(keepass));
  EXPECT_EQ(session.windows->activated, QStringList{"0x3800001"});
  session.tree.addProcess(2300, "keepassxc", 1300, 0, 1000,
                          QByteArray("HOME=/home/u\0DISPLAY=:0\0", 24), "/usr/bin/keepassxc", 98000,
                          100, 99500);
  EXPECT_FALSE(session.source->activate(keepass)) << "pid reused";
  EXPECT_EQ(session.windows->activated.size(), 1);
}

// The real signaller against a child of this test.
TEST(PosixSignaller, SignalsThePinnedProcessOnlyWhenTheCheckHolds) {
  QProcess child;
  child.start("/bin/sleep", {"30"});
  ASSERT_TRUE(child.waitForStarted());
  const qint64 pid = child.processId();
  PosixProcessSignaller signaller;
  EXPECT_FALSE(signaller.signal(pid, false, [] { return false; }));
  EXPECT_FALSE(child.waitForFinished(200)) << "refused, so still running";
  int checks = 0;
  EXPECT_TRUE(signaller.signal(pid, false, [&] { return ++checks > 0; }));
  ASSERT_TRUE(child.waitForFinished(5000));
  EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(checks, 1);
  checks = 0;
  EXPECT_FALSE(signaller.signal(pid, true, [&] { return ++checks > 0; })) << "gone";
  EXPECT_EQ(checks, 0);
  for (const qint64 system : {qint64(0), qint64(1), qint64(-5)}) {
    EXPECT_FALSE(signaller.signal(system, true, [] { return true; })) << system;
  }
}

// The channel remembers what it last listed; a quit or activation names one of those.
struct ListedSource : BackgroundAppsSource {
  AppListing apps = std::nullopt;
  QString missingTool;
  QList<BackgroundApp> quits, activations;
  AppListing list() override { return apps; }
  QString missingActivationTool() const override { return missingTool; }
  bool quit(const BackgroundApp& app, bool) override {
    quits.append(app);
    return true;
  }
  bool activate(const BackgroundApp& app) override {
    activations.append(app);
    return true;
  }
};

BackgroundApp app(qint64 pid, qint64 memory, quint64 startTicks) {
  BackgroundApp app;
  app.pid = pid;
  app.name = QStringLiteral("app %1").arg(pid);
  app.memoryBytes = memory;
  app.startTicks = startTicks;
  return app;
}

class Channel : public ::testing::Test {
 protected:
  void SetUp() override {
    std::weak_ptr<BackgroundAppsHandler> weak = handler;
    messenger.setHandler("apps",
                         [weak](const zmkit::MethodCall& call, const zmkit::MethodResult& result) {
                           if (auto strong = weak.lock()) strong->route(call, result);
                         });
  }
  MethodReply call(const QString& method, const QVariant& args = {}) {
    return test::callChannel(messenger, "apps", method, args);
  }
  QVariant quit(qint64 pid) {
    return call("quitApp", QVariantMap{{"pid", pid}, {"force", false}}).value;
  }

  zmkit::MethodMessenger messenger;
  std::shared_ptr<ListedSource> source = std::make_shared<ListedSource>();
  std::shared_ptr<BackgroundAppsHandler> handler =
      std::make_shared<BackgroundAppsHandler>(source, 4242);
};

TEST_F(Channel, AListThatCannotBeToldIsNotAvailableAndOffersNothing) {
  source->apps = QList<BackgroundApp>{app(812, 10, 5)};
  ASSERT_EQ(call("getBackgroundApps").kind, MethodReply::Kind::Success);
  source->apps = std::nullopt;
  const MethodReply reply = call("getBackgroundApps");
  EXPECT_EQ(reply.kind, MethodReply::Kind::Error);
  EXPECT_EQ(reply.errorCode, "notAvailable");
  EXPECT_EQ(quit(812), QVariant(false)) << "the earlier list no longer counts";
  EXPECT_EQ(call("activateApp", QVariantMap{{"pid", qint64(812)}}).value, QVariant(false));
  EXPECT_TRUE(source->quits.isEmpty());
  EXPECT_TRUE(source->activations.isEmpty());
}

TEST_F(Channel, OnlyListedPidsAreActedOnAsTheProcessesThatWereListed) {
  source->apps = QList<BackgroundApp>{app(812, 10, 5), app(900, 30, 6), app(4242, 50, 7)};
  const QVariantList listed = call("getBackgroundApps").value.toList();
  ASSERT_EQ(listed.size(), 3);
  EXPECT_EQ(listed[0].toMap().value("pid").toLongLong(), 4242);
  EXPECT_EQ(listed[1].toMap().value("pid").toLongLong(), 900);
  EXPECT_FALSE(listed[0].toMap().contains("startTicks"));
  for (const qint64 pid : {qint64(0), qint64(1), qint64(4242), qint64(999)})
    EXPECT_EQ(quit(pid), QVariant(false)) << pid;
  EXPECT_TRUE(source->quits.isEmpty());
  EXPECT_EQ(quit(812), QVariant(true));
  ASSERT_EQ(source->quits.size(), 1);
  EXPECT_EQ(source->quits[0].startTicks, 5u);
  // A later list replaces what was shown.
  source->apps = QList<BackgroundApp>{app(900, 30, 6)};
  call("getBackgroundApps");
  EXPECT_EQ(quit(812), QVariant(false));
  EXPECT_EQ(call("activateApp", QVariantMap{{"pid", qint64(900)}}).value, QVariant(true));
  ASSERT_EQ(source->activations.size(), 1);
  EXPECT_EQ(source->activations[0].startTicks, 6u);
}

// Why there is no list reaches the page: the window list, or this application's session.
TEST_F(Channel, NoListSaysWhetherTheWindowListOrTheSessionCannotBeTold) {
  const struct {
    Unlisted why;
    const char* code;
  } cases[] = {{Unlisted::windowList, "notAvailable"}, {Unlisted::session, "sessionUnknown"}};
  for (const auto& c : cases) {
    source->apps = AppListing::none(c.why);
    const MethodReply reply = call("getBackgroundApps");
    EXPECT_EQ(reply.kind, MethodReply::Kind::Error) << c.code;
    EXPECT_EQ(reply.errorCode, c.code);
  }
}

TEST_F(Channel, ActivatingWithoutTheToolNamesIt) {
  source->apps = QList<BackgroundApp>{app(812, 10, 5)};
  call("getBackgroundApps");
  source->missingTool = QStringLiteral("wmctrl");
  const MethodReply reply = call("activateApp", QVariantMap{{"pid", qint64(812)}});
  EXPECT_EQ(reply.kind, MethodReply::Kind::Error);
  EXPECT_EQ(reply.errorCode, "commandNotFound");
  EXPECT_EQ(reply.errorDetails, QVariant(QStringLiteral("wmctrl")));
  EXPECT_TRUE(source->activations.isEmpty());
  // A pid that was not listed is refused before the tool is looked at.
  EXPECT_EQ(call("activateApp", QVariantMap{{"pid", qint64(900)}}).value, QVariant(false));
}

}  // namespace
}  // namespace zt::host
