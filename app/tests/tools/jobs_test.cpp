// The scheduled jobs: cron expressions and property lists read into schedules and worded,
// and the notifier against stand-in programs on PATH that record every call.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>

#include "core/shell/services/tarvo_platform.h"
#include "fake_programs.h"
#include "features/tools/models/job_schedule.h"
#include "features/tools/models/scheduled_job.h"
#include "features/tools/models/timer_unit.h"
#include "features/tools/presenters/jobs_tool_view.h"
#include "features/tools/services/windows_tasks.h"
#include "features/tools/state/scheduled_jobs_notifier.h"
#include "program_outcomes.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "tools_fakes.h"

namespace zt::app::tools {
namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

TEST(CronSchedule, ReadsTheCommonShapesAndKeepsTheRestRaw) {
  using S = JobSchedule;
  struct Case {
    const char* expression;
    JobSchedule schedule;
    const char* description;
  };
  const Case cases[] = {
      {"* * * * *", S::everyMinutes(1), "Every minute"},
      {"*/15 * * * *", S::everyMinutes(15), "Every 15 minutes"},
      {"*/0 * * * *", S::raw("*/0 * * * *"), "*/0 * * * *"},
      {"0 * * * *", S::everyHours(1, 0), "Every hour at :00"},
      {"0 */2 * * *", S::everyHours(2, std::nullopt), "Every 2 hours"},
      {"30 */2 * * *", S::everyHours(2, 30), "Every 2 hours at :30"},
      {"5,35 */2 * * *", S::everyHours(2, std::nullopt), "Every 2 hours"},
      {"30 9 * * 1", S::weekly(1, 9, 30), "Every Monday at 9:30 AM"},
      {"30 9 * * sun", S::weekly(0, 9, 30), "Every Sunday at 9:30 AM"},
      {"30 9 * * 7", S::weekly(7, 9, 30), "Every Sunday at 9:30 AM"},
      {"30 9 * * 1-5", S::raw("30 9 * * 1-5"), "30 9 * * 1-5"},
      {"0 12 1 jan *", S::yearly(1, "1", 12, 0), "On January 1 at 12:00 PM"},
      {"0 12 1 13 *", S::raw("0 12 1 13 *"), "0 12 1 13 *"},
      {"0 12 1,15 * *", S::monthly("1,15", 12, 0), "Monthly on day 1,15 at 12:00 PM"},
      {"0 9-17 * * *", S::raw("0 9-17 * * *"), "0 9-17 * * *"},
      {"0 12 * 6 *", S::raw("0 12 * 6 *"), "0 12 * 6 *"},
      {"0 12 1 6 2", S::raw("0 12 1 6 2"), "0 12 1 6 2"},
      {"0 3 * * *", S::daily(3, 0), "Every day at 3:00 AM"},
  };
  for (const Case& c : cases) {
    const JobSchedule schedule = parseCronSchedule(QString::fromLatin1(c.expression));
    EXPECT_EQ(schedule, c.schedule) << c.expression;
    EXPECT_EQ(schedule.describe(testing::RecordingDesktop::english(), kEnglish),
              QString::fromUtf8(c.description))
        << c.expression;
  }
  EXPECT_EQ(S::daily(9, 30), S::daily(9, 30));
  EXPECT_NE(S::daily(9, 30), S::weekly(1, 9, 30));
}

TEST(CronLine, TakesFiveScheduleFieldsAndACommand) {
  const std::optional<ScheduledJob> job =
      parseCronLine(QStringLiteral("0 3 * * * /usr/local/bin/tool --all   --quiet"), 4, true);
  ASSERT_TRUE(job.has_value());
  EXPECT_EQ(job->name, QStringLiteral("tool"));
  EXPECT_EQ(job->command, QStringLiteral("/usr/local/bin/tool --all --quiet"));
  EXPECT_EQ(job->scheduleText, QStringLiteral("0 3 * * *"));
  EXPECT_EQ(job->lineIndex, 4);
  EXPECT_FALSE(parseCronLine(QStringLiteral("0 3 * * *"), 0, true).has_value());
  EXPECT_EQ(truncateCommand(QString(41, QLatin1Char('a'))), QString(37, QLatin1Char('a')) + "...");
  EXPECT_EQ(truncateCommand(QString(40, QLatin1Char('a'))), QString(40, QLatin1Char('a')));
}

TEST(CronLine, TheAtFormsAreJobsWithTheirSchedules) {
  using S = JobSchedule;
  struct Case {
    const char* line;
    std::optional<JobSchedule> schedule;  // none: no job
    const char* description;
  };
  const Case cases[] = {
      {"@reboot /usr/bin/start --quiet", S::of(S::Kind::atBoot), "At system start"},
      {"@yearly /usr/bin/archive", S::yearly(1, "1", 0, 0), "On January 1 at 12:00 AM"},
      {"@annually /usr/bin/archive", S::yearly(1, "1", 0, 0), "On January 1 at 12:00 AM"},
      {"@monthly /usr/bin/archive", S::monthly("1", 0, 0), "Monthly on day 1 at 12:00 AM"},
      {"@weekly /usr/bin/archive", S::weekly(0, 0, 0), "Every Sunday at 12:00 AM"},
      {"@daily /usr/bin/archive", S::daily(0, 0), "Every day at 12:00 AM"},
      {"@midnight /usr/bin/archive", S::daily(0, 0), "Every day at 12:00 AM"},
      {"@hourly /usr/bin/archive", S::everyHours(1, 0), "Every hour at :00"},
      {"@DAILY /usr/bin/archive", S::daily(0, 0), "Every day at 12:00 AM"},
      {"@reboot", std::nullopt, ""},
      {"@fortnightly /usr/bin/archive", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const QString line = QString::fromLatin1(c.line);
    const std::optional<ScheduledJob> job = parseCronLine(line, 2, true);
    ASSERT_EQ(job.has_value(), c.schedule.has_value()) << c.line;
    if (!job) continue;
    EXPECT_EQ(job->schedule, *c.schedule) << c.line;
    EXPECT_EQ(job->scheduleText, line.section(QLatin1Char(' '), 0, 0)) << c.line;
    EXPECT_EQ(job->schedule.describe(testing::RecordingDesktop::english(), kEnglish),
              QString::fromLatin1(c.description))
        << c.line;
  }
  const std::optional<ScheduledJob> reboot =
      parseCronLine(QStringLiteral("@reboot /usr/bin/start --quiet"), 2, true);
  EXPECT_EQ(reboot->name, QStringLiteral("start"));
  EXPECT_EQ(reboot->command, QStringLiteral("/usr/bin/start --quiet"));
}

TEST(CronLine, SwitchingALineOffAndOnGivesItBack) {
  EXPECT_EQ(disabledCronLine(QStringLiteral("  0 3 * * * /usr/bin/backup")),
            QStringLiteral("# disabled: 0 3 * * * /usr/bin/backup"));
  EXPECT_EQ(enabledCronLine(QStringLiteral("# disabled: 0 3 * * * /usr/bin/backup")),
            QStringLiteral("0 3 * * * /usr/bin/backup"));
  EXPECT_EQ(enabledCronLine(QStringLiteral("# disabled: @reboot /usr/bin/start")),
            QStringLiteral("@reboot /usr/bin/start"));
  // Plain comments are no jobs, so nothing switches them on.
  EXPECT_EQ(enabledCronLine(QStringLiteral("# 0 3 * * * /usr/bin/backup")),
            QStringLiteral("# 0 3 * * * /usr/bin/backup"));
  EXPECT_EQ(enabledCronLine(QStringLiteral("0 3 * * * x")), QStringLiteral("0 3 * * * x"));
  EXPECT_EQ(switchedOffCronJob(QStringLiteral("  # disabled: 0 3 * * * x")),
            QStringLiteral("0 3 * * * x"));
  EXPECT_EQ(switchedOffCronJob(QStringLiteral("# m h  dom mon dow   command")), std::nullopt);
  EXPECT_EQ(switchedOffCronJob(QStringLiteral("#disabled: 0 3 * * * x")), std::nullopt);
}

QString plist(const QString& body) {
  return QStringLiteral("<?xml version=\"1.0\"?><plist><dict>") + body +
         QStringLiteral("</dict></plist>");
}

QString calendar(const QString& body) {
  return plist(QStringLiteral("<key>StartCalendarInterval</key>\n<dict>") + body +
               QStringLiteral("</dict>"));
}

QString integer(const char* key, int value) {
  return QStringLiteral("<key>%1</key><integer>%2</integer>").arg(QLatin1String(key)).arg(value);
}

TEST(LaunchAgentPlist, SchedulesComeFromTheFirstKeyThatApplies) {
  struct Case {
    QString xml;
    const char* text;
    const char* description;
  };
  const Case cases[] = {
      {plist(integer("StartInterval", 59)), "StartInterval: 59", "Every 59 seconds"},
      {plist(integer("StartInterval", 90)), "StartInterval: 90", "Every minute"},
      {plist(integer("StartInterval", 7200)), "StartInterval: 7200", "Every 2 hours"},
      {plist(integer("StartInterval", 100000)), "StartInterval: 100000", "Every day"},
      {calendar(integer("Minute", 15)), "StartCalendarInterval: Minute=15", "Every hour at :15"},
      {calendar(integer("Hour", 3)), "StartCalendarInterval: Hour=3", "Every day at 3:00 AM"},
      {calendar(integer("Weekday", 0) + integer("Hour", 10)),
       "StartCalendarInterval: Weekday=0, Hour=10", "Every Sunday at 10:00 AM"},
      {calendar(integer("Month", 13) + integer("Day", 1)), "StartCalendarInterval: Month=13, Day=1",
       "Custom schedule"},
      {calendar(QString()), "StartCalendarInterval", "Custom schedule"},
      {calendar(integer("Month", 3) + integer("Hour", 9)), "StartCalendarInterval: Month=3, Hour=9",
       "Every day at 9:00 AM"},
      {plist(QStringLiteral("<key>StartCalendarInterval</key><array><dict>") + integer("Hour", 1) +
             QStringLiteral("</dict></array>")),
       "", "No schedule defined"},
      {plist(integer("StartInterval", 60) +
             QStringLiteral("<key>StartCalendarInterval</key><dict>") + integer("Hour", 1) +
             QStringLiteral("</dict>")),
       "StartInterval: 60", "Every minute"},
      {plist(QStringLiteral("<key>RunAtLoad</key><true/>")), "RunAtLoad",
       "At login / system start"},
      {plist(QStringLiteral("<key>KeepAlive</key><dict/>")), "KeepAlive",
       "Always running (keep alive)"},
  };
  for (const Case& c : cases) {
    const auto [text, schedule] = scheduleFromPlist(c.xml);
    EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.xml.toStdString();
    EXPECT_EQ(schedule.describe(testing::RecordingDesktop::english(), kEnglish),
              QString::fromLatin1(c.description))
        << c.xml.toStdString();
  }
  const QString agent = plist(QStringLiteral(
      "<key>Label</key><string>com.example.sync</string>"
      "<key>ProgramArguments</key><array><string>/usr/bin/sync</string><string>--all</string>"
      "</array><key>Disabled</key><true/>"));
  EXPECT_EQ(plistString(agent, QStringLiteral("Label")), QStringLiteral("com.example.sync"));
  EXPECT_EQ(plistProgramArguments(agent),
            (QStringList{QStringLiteral("/usr/bin/sync"), QStringLiteral("--all")}));
  EXPECT_TRUE(plistBool(agent, QStringLiteral("Disabled")));
  EXPECT_FALSE(plistBool(agent, QStringLiteral("RunAtLoad")));
}

const QByteArray kTable =
    "MAILTO=ops@example.com\n"
    "PATH=/usr/bin:/bin\n"
    "# m h dom mon dow command\n"
    "0 3 * * * /usr/bin/backup --full\n"
    "   \n"
    "# disabled: */15 * * * * /usr/local/bin/poll\n"
    "@reboot /usr/bin/start\n";

class Jobs : public ::testing::Test {
 protected:
  void SetUp() override {
    zt::test::ensureQtApp();
    programs.setCrontab(kTable);
    notifier = std::make_unique<ScheduledJobsNotifier>(std::make_shared<ProcessProgramRunner>(),
                                                       TarvoPlatform::linux,
                                                       JobsPlaces{{}, temporary.path()});
  }
  void settle(QFuture<void> future) {
    ASSERT_TRUE(zt::test::pumpUntil([&] { return future.isFinished(); }));
    zt::test::pump(2);
  }
  int indexOf(const QString& name) const {
    const QList<ScheduledJob>& jobs = notifier->state().jobs;
    for (int i = 0; i < jobs.size(); ++i) {
      if (jobs.at(i).name == name) return i;
    }
    return -1;
  }
  std::optional<QString> errorText() const {
    return notifier->state().errorText(testing::RecordingDesktop::english());
  }

  testing::FakePrograms programs;
  QTemporaryDir temporary;
  std::unique_ptr<ScheduledJobsNotifier> notifier;
};

TEST_F(Jobs, ListsTheCrontabAndTheUsersTimers) {
  programs.setTimers(
      "backup.timer loaded active waiting Nightly backup\n"
      "cleanup.timer loaded inactive dead Weekly clean-up\n");
  settle(notifier->loadJobs());
  const QList<ScheduledJob>& jobs = notifier->state().jobs;
  ASSERT_EQ(jobs.size(), 5);
  EXPECT_EQ(jobs.at(0).name, QStringLiteral("backup"));
  EXPECT_EQ(jobs.at(1).name, QStringLiteral("backup.timer"));
  EXPECT_FALSE(jobs.at(2).enabled);  // cleanup.timer
  EXPECT_EQ(jobs.at(3).name, QStringLiteral("poll"));
  EXPECT_FALSE(jobs.at(3).enabled);
  EXPECT_EQ(jobs.at(3).schedule, JobSchedule::everyMinutes(15));
  EXPECT_EQ(jobs.at(4).name, QStringLiteral("start"));
  EXPECT_EQ(jobs.at(4).scheduleText, QStringLiteral("@reboot"));
  EXPECT_EQ(jobs.at(4).schedule, JobSchedule::of(JobSchedule::Kind::atBoot));
  EXPECT_EQ(programs.calls().at(0), QStringLiteral("crontab|-l"));
  EXPECT_EQ(programs.calls().at(1),
            QStringLiteral("systemctl|--user|list-units|--type=timer|--all|--plain|--no-legend|"
                           "--no-pager"));
  const JobsToolView view = jobsToolView(notifier->state(), TarvoPlatform::linux,
                                         testing::RecordingDesktop::english(), kEnglish);
  EXPECT_EQ(view.chips.at(1).label, QStringLiteral("Crontab 3"));
  EXPECT_EQ(view.chips.at(2).label, QStringLiteral("systemd timer 2"));
}

QByteArray fixture(const QString& name) {
  QFile file(QStringLiteral(ZT_FIXTURES_DIR "/jobs/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(Jobs, TheCommentsOfDebiansCrontabTemplateAreNoJobs) {
  const QByteArray stock = fixture(QStringLiteral("debian_crontab_template"));
  ASSERT_FALSE(stock.isEmpty());
  programs.setCrontab(stock);
  settle(notifier->loadJobs());
  EXPECT_TRUE(notifier->state().jobs.isEmpty());
  EXPECT_EQ(jobsToolView(notifier->state(), TarvoPlatform::linux,
                         testing::RecordingDesktop::english(), kEnglish)
                .emptyText,
            QStringLiteral("No scheduled jobs found"));

  // The template with the user's own lines below it: those lines, and only those.
  programs.setCrontab(stock +
                      "SHELL=/bin/bash\n"
                      "@reboot /home/ada/bin/start-sync --wait\n"
                      "30 2 * * * /usr/bin/backup --full\n"
                      "# disabled: @hourly /usr/local/bin/poll\n");
  settle(notifier->loadJobs());
  QStringList listed;
  for (const ScheduledJob& job : notifier->state().jobs) {
    listed << QStringLiteral("%1|%2|%3|%4")
                  .arg(job.name, job.scheduleText,
                       job.enabled ? QStringLiteral("on") : QStringLiteral("off"))
                  .arg(job.lineIndex);
  }
  EXPECT_EQ(listed, (QStringList{QStringLiteral("backup|30 2 * * *|on|25"),
                                 QStringLiteral("poll|@hourly|off|26"),
                                 QStringLiteral("start-sync|@reboot|on|24")}));
}

TEST_F(Jobs, ATimerRunsItsServicesCommandOnItsOwnSchedule) {
  programs.removeCrontab();
  programs.setTimers(fixture(QStringLiteral("list_units_timers")));
  programs.setUnits(QStringLiteral(ZT_FIXTURES_DIR "/jobs/units"));
  settle(notifier->loadJobs());
  struct Expected {
    const char* name;
    const char* scheduleText;
    const char* description;
    const char* command;
  };
  const Expected expected[] = {
      // A drop-in resets the calendar; the service has no unit file.
      {"apt-refresh.timer", "OnCalendar=Mon *-*-* 06:00", "OnCalendar=Mon *-*-* 06:00", ""},
      // Unit= names the service.
      {"photo-backup.timer", "OnCalendar=*-*-* 02:30:00", "OnCalendar=*-*-* 02:30:00",
       "/usr/bin/rsync -a /home/ada/Pictures/ /mnt/backup/pictures/"},
      // The timer's own name; the "-" before the program only lets it fail quietly.
      {"tidy.timer", "OnBootSec=15min; OnUnitActiveSec=1w", "OnBootSec=15min; OnUnitActiveSec=1w",
       "/home/ada/bin/tidy --quiet"},
  };
  const QList<ScheduledJob>& jobs = notifier->state().jobs;
  ASSERT_EQ(jobs.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(jobs.at(i).name, QString::fromLatin1(expected[i].name));
    EXPECT_EQ(jobs.at(i).scheduleText, QString::fromLatin1(expected[i].scheduleText));
    EXPECT_EQ(jobs.at(i).schedule.describe(testing::RecordingDesktop::english(), kEnglish),
              QString::fromLatin1(expected[i].description));
    EXPECT_EQ(jobs.at(i).command, QString::fromLatin1(expected[i].command));
  }
  EXPECT_TRUE(
      programs.calls().contains(QStringLiteral("systemctl|--user|cat|--|photo-sync.service")));
  EXPECT_TRUE(programs.calls().contains(QStringLiteral("systemctl|--user|cat|--|tidy.service")));

  const JobsToolView view = jobsToolView(notifier->state(), TarvoPlatform::linux,
                                         testing::RecordingDesktop::english(), kEnglish);
  EXPECT_FALSE(view.rows.at(0).canCopy);
  EXPECT_EQ(view.rows.at(0).details.at(1).value, QStringLiteral("Unknown"));
  EXPECT_TRUE(view.rows.at(1).canCopy);
  EXPECT_EQ(view.rows.at(1).details.at(1).value,
            QStringLiteral("/usr/bin/rsync -a /home/ada/Pictures/ /mnt/backup/pictures/"));
  EXPECT_EQ(view.rows.at(2).description, QStringLiteral("OnBootSec=15min; OnUnitActiveSec=1w"));
}

TEST(TimerUnit, TriggersAndTheStartedUnit) {
  EXPECT_EQ(timerSettings(QStringLiteral("a.timer"), QString()),
            (TimerSettings{QStringLiteral("a.service"), {}}));
  const QString text = QStringLiteral(
      "[Unit]\nDescription=OnCalendar=never\n[Timer]\n  OnActiveSec = 30s \n"
      "; OnCalendar=weekly\nOnStartupSec=1h\nUnit=other.target\nAccuracySec=1m\n");
  EXPECT_EQ(
      timerSettings(QStringLiteral("a.timer"), text),
      (TimerSettings{QStringLiteral("other.target"),
                     {QStringLiteral("OnActiveSec=30s"), QStringLiteral("OnStartupSec=1h")}}));
  EXPECT_EQ(
      parseTimerList(QStringLiteral("x.timer loaded active waiting X\n"
                                    "x.service loaded active running X\n"
                                    "y.timer loaded failed failed Y\n")),
      (QList<ListedTimer>{{QStringLiteral("x.timer"), true}, {QStringLiteral("y.timer"), false}}));
}

TEST_F(Jobs, NoCrontabIsNoErrorAndAnEmptyList) {
  programs.removeCrontab();
  settle(notifier->loadJobs());
  EXPECT_TRUE(notifier->state().jobs.isEmpty());
  EXPECT_TRUE(notifier->state().unreadable.isEmpty()) << "a user without a crontab has none";
  EXPECT_EQ(errorText(), std::nullopt);
  const JobsToolView view = jobsToolView(notifier->state(), TarvoPlatform::linux,
                                         testing::RecordingDesktop::english(), kEnglish);
  EXPECT_EQ(view.emptyText, QStringLiteral("No scheduled jobs found"));
  EXPECT_EQ(view.chips.at(1).label, QStringLiteral("Crontab 0"));
  EXPECT_EQ(view.unreadable, QString());
}

// Without the crontab program, or without the user's service manager (no user bus, as for
// root or a session without systemd), nothing was looked at: the tool says what it could
// not read and which package provides the program, counts nothing for those sources and
// never claims "No scheduled jobs found".
TEST(JobSources, WhatCannotBeReadIsSaidAndNeverCounted) {
  zt::test::ensureQtApp();
  using testing::exited;
  struct Case {
    const char* name;
    std::optional<ProgramOutcome> crontab;  // none: not installed
    std::optional<ProgramOutcome> systemctl;
    const char* unreadable;
    const char* crontabChip;
    const char* timerChip;
    const char* emptyText;
  };
  const ProgramOutcome noBus =
      exited(1, {}, QStringLiteral("Failed to connect to bus: No medium found\n"));
  const ProgramOutcome none = exited(1, {}, QStringLiteral("no crontab for ada\n"));
  const ProgramOutcome noTimers = exited(0, {});
  const Case cases[] = {
      {"noCrontabProgram", std::nullopt, noTimers,
       "The crontab could not be read: crontab is not installed. Install it with: sudo apt "
       "install cron",
       "Crontab", "systemd timer 0", "No scheduled jobs in the sources that could be read"},
      {"noUserBus", none, noBus,
       "The systemd timers could not be read: Failed to connect to bus: No medium found",
       "Crontab 0", "systemd timer", "No scheduled jobs in the sources that could be read"},
      {"neither", std::nullopt, std::nullopt,
       "The crontab could not be read: crontab is not installed. Install it with: sudo apt "
       "install cron\nThe systemd timers could not be read: systemctl is not installed. "
       "Install it with: sudo apt install systemd",
       "Crontab", "systemd timer", "No scheduled jobs in the sources that could be read"},
      {"refused", exited(1, {}, QStringLiteral("You (ada) are not allowed to use crontab\n")),
       noTimers, "The crontab could not be read: You (ada) are not allowed to use crontab",
       "Crontab", "systemd timer 0", "No scheduled jobs in the sources that could be read"},
      {"both", none, noTimers, "", "Crontab 0", "systemd timer 0", "No scheduled jobs found"},
  };
  for (const Case& c : cases) {
    auto runner = std::make_shared<testing::RecordedRunner>();
    if (c.crontab) runner->outcomes.insert(QStringLiteral("crontab"), *c.crontab);
    if (c.systemctl) runner->outcomes.insert(QStringLiteral("systemctl"), *c.systemctl);
    QTemporaryDir temporary;
    ScheduledJobsNotifier notifier(runner, TarvoPlatform::linux, JobsPlaces{{}, temporary.path()});
    QFuture<void> loading = notifier.loadJobs();
    ASSERT_TRUE(zt::test::pumpUntil([&] { return loading.isFinished(); })) << c.name;
    EXPECT_FALSE(notifier.state().errorText(testing::RecordingDesktop::english()).has_value())
        << c.name;
    const JobsToolView view = jobsToolView(notifier.state(), TarvoPlatform::linux,
                                           testing::RecordingDesktop::english(), kEnglish);
    EXPECT_EQ(view.unreadable, QString::fromUtf8(c.unreadable)) << c.name;
    EXPECT_EQ(view.chips.at(1).label, QString::fromUtf8(c.crontabChip)) << c.name;
    EXPECT_EQ(view.chips.at(2).label, QString::fromUtf8(c.timerChip)) << c.name;
    EXPECT_EQ(view.body, QStringLiteral("empty")) << c.name;
    EXPECT_EQ(view.emptyText, QString::fromUtf8(c.emptyText)) << c.name;
  }
}

TEST_F(Jobs, SwitchingALineWritesItBackAndReloads) {
  settle(notifier->loadJobs());
  settle(notifier->toggleJob(indexOf(QStringLiteral("backup"))));
  EXPECT_EQ(programs.crontab(),
            QByteArray(kTable).replace("0 3 * * * /usr", "# disabled: 0 3 * * * /usr"));
  EXPECT_FALSE(notifier->state().jobs.at(indexOf(QStringLiteral("backup"))).enabled);
  settle(notifier->toggleJob(indexOf(QStringLiteral("backup"))));
  EXPECT_EQ(programs.crontab(), kTable);
  const QStringList calls = programs.calls();
  const auto installs = std::count_if(calls.begin(), calls.end(), [](const QString& call) {
    return call.startsWith(QStringLiteral("crontab|/")) &&
           call.contains(QStringLiteral("/zelmor_"));
  });
  EXPECT_EQ(installs, 2);
  EXPECT_TRUE(QDir(temporary.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(Jobs, ALineChangedElsewhereIsLeftAloneAndTheListReloaded) {
  settle(notifier->loadJobs());
  const int backup = indexOf(QStringLiteral("backup"));
  programs.setCrontab(
      QByteArray(kTable).replace("/usr/bin/backup --full", "/usr/bin/backup --quick"));
  settle(notifier->toggleJob(backup));
  EXPECT_TRUE(programs.crontab().contains("0 3 * * * /usr/bin/backup --quick"));
  EXPECT_FALSE(programs.crontab().contains("# disabled: 0 3"));
  EXPECT_EQ(errorText(),
            QStringLiteral("Failed to toggle job: The crontab changed since it was listed, so "
                           "nothing was changed. The list now shows it as it stands."));
  EXPECT_EQ(notifier->state().jobs.at(indexOf(QStringLiteral("backup"))).command,
            QStringLiteral("/usr/bin/backup --quick"));
}

TEST_F(Jobs, ChangesRunOneAtATime) {
  settle(notifier->loadJobs());
  const int backup = indexOf(QStringLiteral("backup"));
  const int poll = indexOf(QStringLiteral("poll"));
  notifier->toggleJob(backup);
  QFuture<void> second = notifier->toggleJob(poll);
  settle(second);
  EXPECT_TRUE(programs.crontab().contains("# disabled: 0 3 * * * /usr/bin/backup --full"));
  EXPECT_TRUE(programs.crontab().contains("\n*/15 * * * * /usr/local/bin/poll\n"));
  EXPECT_EQ(errorText(), std::nullopt);
}

TEST_F(Jobs, DeletingALineInstallsTheRestAndTimersAreLeftToTheUser) {
  programs.setTimers("backup.timer loaded active waiting Nightly backup\n");
  settle(notifier->loadJobs());
  QFuture<std::optional<JobDeleteRefusal>> deleting =
      notifier->deleteJob(indexOf(QStringLiteral("poll")));
  ASSERT_TRUE(zt::test::pumpUntil([&] { return deleting.isFinished(); }));
  EXPECT_FALSE(deleting.result().has_value());
  EXPECT_FALSE(programs.crontab().contains("poll"));
  zt::test::pump(5);
  EXPECT_EQ(indexOf(QStringLiteral("poll")), -1);

  programs.clearCalls();
  QFuture<std::optional<JobDeleteRefusal>> refused =
      notifier->deleteJob(indexOf(QStringLiteral("backup.timer")));
  ASSERT_TRUE(refused.result().has_value());
  EXPECT_EQ(refused.result()->message(testing::RecordingDesktop::english()),
            QStringLiteral("Timer units must be removed by hand.\nUnit: backup.timer"));
  EXPECT_TRUE(programs.calls().isEmpty());

  settle(notifier->toggleJob(indexOf(QStringLiteral("backup.timer"))));
  EXPECT_EQ(programs.calls().value(0),
            QStringLiteral("systemctl|--user|disable|--now|--|backup.timer"));
}

TEST_F(Jobs, ARefusedCrontabIsReported) {
  settle(notifier->loadJobs());
  programs.refuseInstall("crontab: errors in crontab file, can't install.\n");
  settle(notifier->toggleJob(indexOf(QStringLiteral("start"))));
  EXPECT_EQ(errorText(), QStringLiteral("Failed to toggle job: crontab: errors in crontab file, "
                                        "can't install."));
  EXPECT_EQ(programs.crontab(), kTable);
}

TEST(WindowsTasks, ValuesTravelAsSeparateEncodedArgumentsOfAFixedScript) {
  const QStringList arguments = windows_tasks::arguments(
      QStringLiteral("C:\\Temp\\zelmor_1\\task.ps1"), QStringLiteral("Disable"),
      QStringLiteral("Bob's \"task\"; Remove-Item C:\\"), QString(), false);
  ASSERT_EQ(arguments.size(), 10);
  EXPECT_EQ(arguments.at(4), QStringLiteral("-File"));
  EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(arguments.at(8).toLatin1())),
            QStringLiteral("Bob's \"task\"; Remove-Item C:\\"));
  EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(arguments.at(9).toLatin1())),
            QStringLiteral("\\"));
  EXPECT_FALSE(windows_tasks::script().contains(QStringLiteral("Bob")));
  EXPECT_EQ(windows_tasks::cleanError(QStringLiteral(
                "Disable-ScheduledTask : Access is denied.\n+ CategoryInfo\nAt line:1 char:1")),
            QStringLiteral("Access is denied."));
  EXPECT_EQ(windows_tasks::cleanError(QStringLiteral("+ only\nAt line:1")),
            QStringLiteral("+ only\nAt line:1"));
  EXPECT_TRUE(windows_tasks::isAccessDenied(QStringLiteral("HRESULT 0x80070005")));
}

}  // namespace
}  // namespace zt::app::tools
