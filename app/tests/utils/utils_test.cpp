#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <limits>

#include "core/shell/services/tarvo_platform.h"
#include "core/theme/tarvo_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "l10n/qt_translations.h"
#include "services/desktop_opener.h"
#include "shared/utils/endpoint_text.h"
#include "shared/utils/file_picker.h"
#include "shared/utils/formatters.h"
#include "shared/utils/install_command.h"
#include "shared/utils/local_dates.h"
#include "shared/utils/path_links.h"
#include "shared/utils/platform_utils.h"
#include "shared/utils/readings.h"
#include "shared/utils/text_pieces.h"
#include "support/qt_app.h"

namespace zt::app {
namespace {

struct BytesCase {
  qint64 bytes;
  const char* text;
};

class FormatBytes : public ::testing::TestWithParam<BytesCase> {};
TEST_P(FormatBytes, Boundaries) {
  EXPECT_EQ(formatBytes(GetParam().bytes), QString::fromLatin1(GetParam().text))
      << GetParam().bytes;
}
INSTANTIATE_TEST_SUITE_P(Cases, FormatBytes,
                         ::testing::Values(BytesCase{0, "0 B"}, BytesCase{1023, "1023 B"},
                                           BytesCase{1024, "1.0 KB"}, BytesCase{1536, "1.5 KB"},
                                           BytesCase{1048575, "1024.0 KB"},
                                           BytesCase{1073741824, "1.0 GB"},
                                           BytesCase{1099511627776, "1.0 TB"},
                                           BytesCase{-5, "-5 B"}));

TEST(FormatBytes, BigIntegersAreHeldToSixtyFourBits) {
  EXPECT_EQ(formatBytesBigInt(QStringLiteral("99999999999999999999999")),
            formatBytes(std::numeric_limits<qint64>::max()));
  EXPECT_TRUE(
      formatBytesBigInt(QStringLiteral("99999999999999999999999")).endsWith(QStringLiteral(" TB")));
  EXPECT_EQ(formatBytesBigInt(QStringLiteral("2048")), QStringLiteral("2.0 KB"));
}

// Wherever a page shows a host with its port, an IPv6 address keeps its colons apart from
// the port's.
TEST(EndpointText, IPv6AddressesInBrackets) {
  const std::tuple<const char*, quint16, const char*> cases[] = {
      {"192.168.1.1", 53, "192.168.1.1:53"},
      {"dns.google", 853, "dns.google:853"},
      {"::1", 8081, "[::1]:8081"},
      {"2001:db8::1", 443, "[2001:db8::1]:443"},
      {"fe80::1%eth0", 22, "[fe80::1%eth0]:22"},
      {"[::1]", 8081, "[::1]:8081"},
  };
  for (const auto& [host, port, text] : cases) {
    EXPECT_EQ(endpointText(QString::fromLatin1(host), port), QString::fromLatin1(text)) << host;
  }
}

TEST(FormatSpeed, Units) {
  EXPECT_EQ(formatSpeed(1023), QStringLiteral("1023 B/s"));
  EXPECT_EQ(formatSpeed(1024), QStringLiteral("1.0 KB/s"));
  EXPECT_EQ(formatSpeed(1048576), QStringLiteral("1.0 MB/s"));
  EXPECT_EQ(formatSpeed(5LL << 40), QStringLiteral("5242880.0 MB/s"));
}

// A figure, the size beside it and a rate read with the same decimal separator, the app
// language's, and never group their digits.
TEST(FormatDecimal, EveryFigureFollowsTheAppLanguage) {
  struct Case {
    const char* language;
    const char* decimal;
    const char* bytes;
    const char* speed;
  };
  auto& scope = LocalizationScope::shared();
  for (const Case& c :
       {Case{"en", "1.5", "1024.0 KB", "1.5 MB/s"}, Case{"de", "1,5", "1024,0 KB", "1,5 MB/s"},
        Case{"es", "1,5", "1024,0 KB", "1,5 MB/s"}, Case{"fr", "1,5", "1024,0 KB", "1,5 MB/s"},
        Case{"nl", "1,5", "1024,0 KB", "1,5 MB/s"}, Case{"pt", "1,5", "1024,0 KB", "1,5 MB/s"}}) {
    scope.setExplicitLanguage(QString::fromLatin1(c.language));
    EXPECT_EQ(formatDecimal(1.5, 1), QString::fromLatin1(c.decimal)) << c.language;
    EXPECT_EQ(formatDecimal(1234567.0, 0), QStringLiteral("1234567")) << c.language;
    EXPECT_EQ(formatBytes(1048575), QString::fromLatin1(c.bytes)) << c.language;
    EXPECT_EQ(formatSpeed(1572864), QString::fromLatin1(c.speed)) << c.language;
  }
  scope.setExplicitLanguage(QString());
}

TEST(FormatAge, Thresholds) {
  const QDateTime now(QDate(2024, 6, 30), QTime(12, 0));
  auto age = [&](qint64 seconds) {
    return formatAge(now.addSecs(-seconds), AgeTexts::english(), now);
  };
  EXPECT_EQ(age(59 * 60), QStringLiteral("59m ago"));
  EXPECT_EQ(age(29LL * 86400), QStringLiteral("29d ago"));
  EXPECT_EQ(age(30LL * 86400), QStringLiteral("1mo ago"));
  EXPECT_EQ(age(364LL * 86400), QStringLiteral("12mo ago"));
  EXPECT_EQ(age(365LL * 86400), QStringLiteral("1y ago"));
  EXPECT_EQ(age(-5 * 60), QStringLiteral("Just now"));
  // A time the core could not read comes as the epoch: no age, never "56y ago".
  EXPECT_EQ(formatAge(QDateTime::fromSecsSinceEpoch(0), AgeTexts::english(), now), QString());
  EXPECT_EQ(formatAge(QDateTime(), AgeTexts::english(), now), QString());
}

TEST(FormatTimeAgo, DaysThenMonthAndDay) {
  const QDateTime now(QDate(2024, 6, 30), QTime(12, 0));
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  EXPECT_EQ(formatTimeAgo(now.addSecs(-30), AgeTexts::english(), english, now),
            QStringLiteral("just now"));
  EXPECT_EQ(formatTimeAgo(now.addDays(-6), AgeTexts::english(), english, now),
            QStringLiteral("6d ago"));
  EXPECT_EQ(formatTimeAgo(now.addDays(-7), AgeTexts::english(), english, now),
            QStringLiteral("6/23"));
  EXPECT_EQ(formatTimeAgo(now.addDays(-7), AgeTexts::english(), QLocale(QLocale::German), now),
            QStringLiteral("23.6."));
}

TEST(LocalDates, OrderAndWordsOfEachLanguage) {
  struct Case {
    const char* locale;
    const char* monthDay;
    const char* withYear;
    const char* withTime;
  };
  const Case cases[] = {
      {"en", "Dec 7", "Mar 4, 2026", "Thu, Dec 17 14:05"},
      {"de", "7. Dez.", "4. März 2026", "Do., 17. Dez. 14:05"},
      {"pt", "7 de dez.", "4 de mar. de 2026", "qui., 17 de dez. 14:05"},
      {"fr", "7 déc.", "4 mars 2026", "jeu. 17 déc. 14:05"},
      {"nl", "7 dec.", "4 mrt. 2026", "do 17 dec. 14:05"},
      {"es", "7 dic", "4 mar 2026", "jue, 17 dic 14:05"},
  };
  for (const Case& c : cases) {
    const QLocale locale(QString::fromLatin1(c.locale));
    EXPECT_EQ(zt::app::shortMonthDay(QDate(2026, 12, 7), locale), QString::fromUtf8(c.monthDay))
        << c.locale;
    EXPECT_EQ(zt::app::shortMonthDayYear(QDate(2026, 3, 4), locale), QString::fromUtf8(c.withYear))
        << c.locale;
    // 24-hour time in every language, English included; a time after noon shows it.
    EXPECT_EQ(zt::app::weekdayMonthDayTime(QDateTime(QDate(2026, 12, 17), QTime(14, 5)), locale),
              QString::fromUtf8(c.withTime))
        << c.locale;
  }
}

TEST(FormatEpochDate, FallbackAndPadding) {
  EXPECT_EQ(formatEpochDate(0), QStringLiteral("-"));
  EXPECT_EQ(formatEpochDate(0, QStringLiteral("never")), QStringLiteral("never"));
  const qint64 noonUtc = QDateTime(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
  EXPECT_EQ(formatEpochDate(noonUtc), QStringLiteral("2024-03-05"));
}

TEST(FileName, CutsAtTheLastSlashAlone) {
  EXPECT_EQ(fileName(QStringLiteral("/home/u/a.log")), QStringLiteral("a.log"));
  // Path texts: "a\\xff.log" is the byte FF, "a\\\\xff.log" a name with a backslash.
  EXPECT_EQ(fileName(QStringLiteral("/d/a\\xff.log")), QStringLiteral("a\\xff.log"));
  EXPECT_EQ(fileName(QStringLiteral("/d/a\\\\xff.log")), QStringLiteral("a\\\\xff.log"));
  EXPECT_EQ(fileName(QStringLiteral("a\\b/c\\d")), QStringLiteral("c\\d"));
  EXPECT_EQ(fileName(QStringLiteral("bare")), QStringLiteral("bare"));
}

TEST(OneLine, ControlCharactersAreWrittenAsEscapes) {
  const struct {
    QString text, shown;
  } cases[] = {
      {QStringLiteral("plain name.txt"), QStringLiteral("plain name.txt")},
      {QStringLiteral("two\nlines"), QStringLiteral("two\\nlines")},
      {QStringLiteral("a\r\tb"), QStringLiteral("a\\r\\tb")},
      {QStringLiteral("esc\x1b[31m"), QStringLiteral("esc\\x1b[31m")},
      {QStringLiteral("del\x7f"), QStringLiteral("del\\x7f")},
      {QStringLiteral("next\u0085line"), QStringLiteral("next\\u0085line")},
      {QStringLiteral("sep\u2028par\u2029"), QStringLiteral("sep\\u2028par\\u2029")},
      {QStringLiteral("Ünïcödé ✓"), QStringLiteral("Ünïcödé ✓")},
      {QString(), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(oneLine(c.text), c.shown) << c.text.toStdString();
}

// A folder laid out on lines of so many characters: each line ends after a "/" (or a blank),
// never inside a name; a name wider than a line alone is cut, where the line is full.
TEST(OnLinesAfterSlashes, BreaksAfterASlashOnly) {
  const struct {
    QString text;
    int columns;
    QString lines;
  } cases[] = {
      {"/tmp/tmp.6BZPQk3H24/zelmor_tarvo/app_logs", 16,
       "/tmp/\ntmp.6BZPQk3H24/\nzelmor_tarvo/\napp_logs"},
      {"/tmp/tmp.6BZPQk3H24/zelmor_tarvo/app_logs", 40,
       "/tmp/tmp.6BZPQk3H24/zelmor_tarvo/\napp_logs"},
      {"/home/augusta-ada-king/.local", 12, "/home/\naugusta-ada-\nking/.local"},
      {"/a/My Documents/logs", 12, "/a/My \nDocuments/\nlogs"},
      {"/short/enough", 40, "/short/enough"},
      {"none collected", 9, "none \ncollected"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(onLinesAfterSlashes(c.text, c.columns), c.lines) << c.text.toStdString();
    EXPECT_EQ(onLinesAfterSlashes(c.text, c.columns).remove(u'\n'), c.text);
  }
}

TEST(Readings, DriveHealth) {
  EXPECT_EQ(driveHealthVerdict(QStringLiteral("  Healthy ")), DriveHealthVerdict::Healthy);
  EXPECT_EQ(driveHealthVerdict(QStringLiteral("CRITICAL")), DriveHealthVerdict::Failing);
  EXPECT_EQ(driveHealthVerdict(QStringLiteral("warning")), DriveHealthVerdict::AtRisk);
  EXPECT_EQ(driveHealthVerdict(QStringLiteral("fine")), DriveHealthVerdict::Unknown);
  EXPECT_EQ(driveHealthTone(QStringLiteral("failing")), BadgeTone::Error);
  test::ensureQtApp();
  TarvoThemeObject* theme = tarvo_theme::of(true, QString());
  EXPECT_EQ(driveHealthColor(*theme, QStringLiteral("warning")), theme->statusWarningColor());
  EXPECT_FALSE(driveHealthColor(*theme, QStringLiteral("healthy")).has_value());
}

TEST(Readings, BatteryBoundaries) {
  EXPECT_EQ(batteryHealthStatus(80.1), BatteryReadingStatus::Normal);
  EXPECT_EQ(batteryHealthStatus(80), BatteryReadingStatus::Warning);
  EXPECT_EQ(batteryHealthStatus(60), BatteryReadingStatus::Warning);
  EXPECT_EQ(batteryHealthStatus(59.9), BatteryReadingStatus::Critical);
  EXPECT_EQ(batteryHealthStatus(std::nan("")), BatteryReadingStatus::Critical);
  EXPECT_EQ(batteryTemperatureStatus(40), BatteryReadingStatus::Normal);
  EXPECT_EQ(batteryTemperatureStatus(45), BatteryReadingStatus::Warning);
  EXPECT_EQ(batteryTemperatureStatus(45.1), BatteryReadingStatus::Critical);
  EXPECT_EQ(batteryConditionFor(0), QStringLiteral("Service Battery"));
  EXPECT_EQ(batteryConditionFor(70), QStringLiteral("Service Recommended"));
  EXPECT_EQ(batteryConditionStatus(QStringLiteral("Fair")), BatteryReadingStatus::Warning);
  EXPECT_EQ(batteryConditionStatus(QStringLiteral("normal")), BatteryReadingStatus::Critical);
}

TEST(HomeDirectory, FallsBackToPasswdAndNeverToRoot) {
  auto none = [] { return std::optional<QString>(); };
  auto passwd = [] { return std::optional<QString>(QStringLiteral("/home/zt")); };
  EXPECT_EQ(platform_utils::homeDirectoryFrom(QStringLiteral("/tmp/h"), passwd),
            QStringLiteral("/tmp/h"));
  EXPECT_EQ(platform_utils::homeDirectoryFrom(std::nullopt, passwd), QStringLiteral("/home/zt"));
  EXPECT_EQ(platform_utils::homeDirectoryFrom(QString(), passwd), QStringLiteral("/home/zt"));
  EXPECT_FALSE(platform_utils::homeDirectoryFrom(std::nullopt, none).has_value());
}

// A home folder reached through a link is taken as named; below it, and outside it below
// "/", any link on the way counts, the last component included.
TEST(PathLinks, ALinkBelowTheTrustedFolderIsOnTheWay) {
  QTemporaryDir temp;
  const QString root = temp.path();
  ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("home/real/inner")));
  ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("outside/inner")));
  ASSERT_TRUE(QFile::link(root + "/home", root + "/home-link"));
  ASSERT_TRUE(QFile::link(root + "/outside", root + "/home/out"));
  ASSERT_TRUE(QFile::link(root + "/outside", root + "/outside-link"));
  const QStringList trusted{root + "/home-link"};
  const struct {
    const char* path;
    bool throughLink;
  } cases[] = {
      {"/home-link", false},             // the trusted folder itself
      {"/home-link/real/inner", false},  // below it, no link
      {"/home-link/out", true},          // the last component
      {"/home-link/out/inner", true},    // a folder on the way
      {"/home-link/real/../out/inner", true},
      {"/home-link/missing/x", false},  // not there: not judged
      {"/home/out/inner", true},        // the same outside the trusted folder
      {"/outside-link/inner", true},
      {"/outside/inner", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runsThroughLink(root + QString::fromUtf8(c.path), trusted), c.throughLink) << c.path;
  }
  EXPECT_FALSE(runsThroughLink(QStringLiteral("relative/out"), trusted));
}

class RecordingOpener : public kit::DesktopOpener {
 public:
  QList<QUrl>* opened;
  QStringList* revealed;
  bool openUrl(const QUrl& url) override {
    *opened << url;
    return true;
  }
  bool revealInFileManager(const QString& path) override {
    *revealed << path;
    return true;
  }
};

TEST(PlatformUtils, PathsTravelAsFileUrlsNotOptions) {
  QList<QUrl> opened;
  QStringList revealed;
  auto opener = std::make_unique<RecordingOpener>();
  opener->opened = &opened;
  opener->revealed = &revealed;
  kit::DesktopOpener::install(std::move(opener));
  platform_utils::openFile(QStringLiteral("/tmp/-R $(rm -rf x).txt"));
  platform_utils::revealInFileManager(QStringLiteral("/tmp/-name"));
  kit::DesktopOpener::install(nullptr);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_TRUE(opened[0].isLocalFile());
  EXPECT_EQ(opened[0].toLocalFile(), QStringLiteral("/tmp/-R $(rm -rf x).txt"));
  EXPECT_EQ(revealed, QStringList{QStringLiteral("/tmp/-name")});
}

// The choosers start in the user's home folder, whatever folder the process started in.
TEST(FilePicker, DialogsOpenInTheHomeFolder) {
  test::ensureQtApp();
  QTemporaryDir home;
  const QByteArray realHome = qgetenv("HOME");
  qputenv("HOME", home.path().toUtf8());
  const auto openedDialog = [] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
        return dialog;
    }
    return static_cast<QFileDialog*>(nullptr);
  };
  DialogFileChooser chooser;
  std::optional<QString> answer = QStringLiteral("unanswered");
  chooser.pickSaveFile("Export settings", "zelmor-tarvo-settings.json",
                       [&](std::optional<QString> path) { answer = path; });
  QFileDialog* dialog = openedDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->directory().absolutePath(), QDir(home.path()).absolutePath());
  EXPECT_EQ(dialog->selectedFiles().value(0),
            QDir(home.path()).absoluteFilePath("zelmor-tarvo-settings.json"));
  dialog->reject();
  EXPECT_EQ(answer, std::nullopt);

  chooser.pickFileOfType("Import settings", "JSON files", "json", [](std::optional<QString>) {});
  dialog = openedDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->directory().absolutePath(), QDir(home.path()).absolutePath());
  dialog->reject();
  qputenv("HOME", realHome);
}

// Qt's chooser speaks the language in force: its buttons, its labels and its column
// headings come from Qt's catalogues, which follow the language and go with English.
TEST(FilePicker, QtsChooserSpeaksTheLanguageInForce) {
  test::ensureQtApp();
  const auto texts = [] {
    QFileDialog dialog(nullptr, QStringLiteral("Export settings"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList shown;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) shown << button->text();
    for (QLabel* label : dialog.findChildren<QLabel*>()) shown << label->text();
    shown.replaceInStrings(QStringLiteral("&"), QString());  // the keyboard mnemonics
    return shown;
  };
  ASSERT_TRUE(texts().contains(QStringLiteral("Save"))) << texts().join(" | ").toStdString();
  {
    QtTranslations qt(QtTranslations::systemFolder());
    ASSERT_GT(qt.use(QStringLiteral("de")), 0) << "Qt's German catalogues are not installed";
    const QStringList german = texts();
    for (const char* text : {"Speichern", "Abbrechen", "Suchen in:", "Dateiname:"}) {
      EXPECT_TRUE(german.contains(QString::fromUtf8(text)))
          << text << " not in " << german.join(" | ").toStdString();
    }
    EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Size"), QStringLiteral("Größe"));
    // European Portuguese: Qt's older catalogue for it, the Brazilian one where it is silent.
    ASSERT_GT(qt.use(QStringLiteral("pt")), 0);
    EXPECT_TRUE(texts().contains(QStringLiteral("Cancelar"))) << texts().join(" | ").toStdString();
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "New Folder"),
              QStringLiteral("Nova Pasta"));
    EXPECT_EQ(qt.use(QStringLiteral("en")), 0);
    EXPECT_TRUE(texts().contains(QStringLiteral("Save")));
    qt.use(QStringLiteral("fr"));
  }
  EXPECT_TRUE(texts().contains(QStringLiteral("Save"))) << "the catalogues go with their owner";
  EXPECT_EQ(QtTranslations::catalogues(QStringLiteral("en")), QStringList());
  EXPECT_EQ(QtTranslations::catalogues(QStringLiteral("nl")),
            (QStringList{"qtbase_nl", "qtdeclarative_nl"}));
}

// Qt's chooser as it opens on a 900 × 600 screen, in German and Portuguese: Size, Type and
// Date show whole, headings and every row, and the name takes the room that is left, with
// none left empty; the places beside them read whole. Pictured under
// build/artifacts/file_chooser.
TEST(FilePicker, QtsChooserShowsEveryColumnWhole) {
  test::ensureQtApp();
  QTemporaryDir home;
  const QByteArray realHome = qgetenv("HOME");
  qputenv("HOME", home.path().toUtf8());
  const QDir folder(home.path());
  folder.mkdir(QStringLiteral("Projekte"));
  const QDateTime modified(QDate(2026, 12, 24), QTime(23, 59));
  const struct {
    const char* name;
    qint64 size;
  } files[] = {{"zelmor-tarvo-einstellungen.json", 311},
               {"Bericht über das Jahr 2026.odt", 48 * 1024},
               {"Sommerurlaub.tar.gz", qint64(3) << 30},  // sparse: takes no room
               {"notizen.txt", 2048}};
  for (const auto& f : files) {
    QFile file(folder.filePath(QString::fromUtf8(f.name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(f.size));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
  }
  const QLocale locale;
  for (const char* language : {"de", "pt"}) {
    SCOPED_TRACE(language);
    QtTranslations qt(QtTranslations::systemFolder());
    ASSERT_GT(qt.use(QString::fromLatin1(language)), 0);
    QLocale::setDefault(QLocale(QString::fromLatin1(language)));
    DialogFileChooser chooser;
    chooser.pickFile(QStringLiteral("Datei"), [](std::optional<QString>) {});
    QFileDialog* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* shown = qobject_cast<QFileDialog*>(widget); shown && shown->isVisible())
        dialog = shown;
    }
    ASSERT_NE(dialog, nullptr);
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    QElapsedTimer waited;
    waited.start();
    const auto listed = [&] {
      const QModelIndex root = view->rootIndex();
      return view->model()->rowCount(root) == 5 &&
             !view->model()->index(0, 2, root).data().toString().isEmpty();
    };
    while (!listed() && waited.elapsed() < 5000) QCoreApplication::processEvents();
    ASSERT_TRUE(listed());
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    const QString out = QStringLiteral(ZT_BINARY_DIR) + QStringLiteral("/artifacts/file_chooser");
    QDir().mkpath(out);
    dialog->grab().save(out + QStringLiteral("/qt-chooser-900x600-%1.png").arg(language));

    QHeaderView* header = view->header();
    int used = 0;
    for (int column = 0; column < header->count(); ++column) {
      if (header->isSectionHidden(column)) continue;
      used += header->sectionSize(column);
      if (column == 0) continue;
      EXPECT_GE(header->sectionSize(column),
                static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column))
          << "rows cut in column " << column;
      EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column))
          << "heading cut in column " << column;
    }
    EXPECT_GE(used, view->viewport()->width() - 1) << "room left empty";
    EXPECT_GE(header->sectionSize(0), 150) << "no room left for the names";
    // The places beside it read whole too.
    auto* places = dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    ASSERT_NE(places, nullptr);
    EXPECT_GE(places->viewport()->width(), places->sizeHintForColumn(0)) << "places cut";
    dialog->reject();
  }
  QLocale::setDefault(locale);
  qputenv("HOME", realHome);
}

TEST(FilePicker, AnswersAndScripts) {
  using namespace file_picker;
  EXPECT_EQ(parseFolderAnswer(QStringLiteral("/Users/a/Projects/\n")),
            QStringLiteral("/Users/a/Projects"));
  EXPECT_EQ(parseFolderAnswer(QStringLiteral("/")), QStringLiteral("/"));
  EXPECT_FALSE(parseFileAnswer(QStringLiteral("  \n")).has_value());
  EXPECT_EQ(parseFilesAnswer(QStringLiteral("/a, b.txt\n\n/c\n")),
            (QStringList{QStringLiteral("/a, b.txt"), QStringLiteral("/c")}));
  EXPECT_EQ(appleScriptString(QStringLiteral("say \"hi\" \\ bye")),
            QStringLiteral("\"say \\\"hi\\\" \\\\ bye\""));
  EXPECT_EQ(fileScript(QStringLiteral("Pick")),
            QStringLiteral("POSIX path of (choose file with prompt \"Pick\")"));
}

TEST(MissingTool, NamesThePackageThatProvidesIt) {
  const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(QStringLiteral("en"));
  struct Case {
    TarvoPlatform platform;
    const char* program;
    const char* text;
  };
  const Case cases[] = {
      {TarvoPlatform::linux, "dig",
       "dig is not installed. Install it with: sudo apt install bind9-dnsutils"},
      {TarvoPlatform::linux, "nslookup",
       "nslookup is not installed. Install it with: sudo apt install bind9-dnsutils"},
      {TarvoPlatform::linux, "traceroute",
       "traceroute is not installed. Install it with: sudo apt install traceroute"},
      {TarvoPlatform::linux, "smartctl",
       "smartctl is not installed. Install it with: sudo apt install smartmontools"},
      {TarvoPlatform::macOS, "dig", "dig is not installed. Install it with: brew install bind"},
      {TarvoPlatform::windows, "smartctl",
       "smartctl is not installed. Install it with: winget install smartmontools"},
      {TarvoPlatform::linux, "crontab",
       "crontab is not installed. Install it with: sudo apt install cron"},
      {TarvoPlatform::linux, "nmcli",
       "nmcli is not installed. Install it with: sudo apt install network-manager"},
      {TarvoPlatform::linux, "pkexec",
       "pkexec is not installed. Install it with: sudo apt install pkexec"},
      // No package known there: only that it is missing.
      {TarvoPlatform::windows, "dig", "dig is not installed"},
      {TarvoPlatform::macOS, "nmcli", "nmcli is not installed"},
      {TarvoPlatform::macOS, "traceroute", "traceroute is not installed"},
      {TarvoPlatform::linux, "frobnicate", "frobnicate is not installed"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(missingToolText(*english, c.platform, QString::fromLatin1(c.program)),
              QString::fromUtf8(c.text))
        << c.program;
  }
  const std::unique_ptr<AppLocalizations> german = lookupAppLocalizations(QStringLiteral("de"));
  EXPECT_EQ(missingToolText(*german, TarvoPlatform::linux, QStringLiteral("traceroute")),
            QStringLiteral("traceroute ist nicht installiert. Installieren Sie es mit: sudo apt "
                           "install traceroute"));
}

}  // namespace
}  // namespace zt::app
