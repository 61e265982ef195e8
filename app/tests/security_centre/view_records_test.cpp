// The wording of the security tabs' records, without QML.
#include <gtest/gtest.h>

#include "core/shell/services/tarvo_platform.h"
#include "features/security/presenters/integrity_tab_view.h"
#include "features/security/presenters/malware_tab_view.h"
#include "features/security/presenters/privacy_tab_view.h"
#include "features/security/presenters/quarantine_tab_view.h"
#include "l10n/app_localizations.h"
#include "security_centre/held_localizations.h"

namespace zt::app::security {
namespace {

const AppLocalizations& lang(const char* code) { return heldLocalizations(code); }

TEST(SecurityViewRecords, DurationsInTheLocale) {
  struct Case {
    quint64 ms;
    const char* locale;
    const char* text;
  };
  const Case cases[] = {
      {850, "en", "850ms"}, {1500, "en", "1.5s"}, {1500, "de", "1,5s"}, {61000, "en", "61.0s"}};
  for (const Case& c : cases) {
    EXPECT_EQ(scanDurationText(c.ms, QLocale(QString::fromLatin1(c.locale))), c.text) << c.ms;
  }
}

TEST(SecurityViewRecords, QuarantineRowsNameTheFileItsFolderAndItsThreat) {
  QuarantineState state;
  state.quarantinedFiles = {
      {"/a.pkg", "/q/1_a.pkg", "Unknown", 0, QDateTime(QDate(2026, 12, 16), QTime(9, 0))},
      {"/home/ann/Downloads/x.sh", "/q/2_x.sh", "Hidden executable file", 2,
       QDateTime(QDate(2026, 3, 5), QTime(9, 0))},
  };
  const QuarantineTabView view = quarantineTabView(
      state, {lang("en"), QLocale(QStringLiteral("en")), QStringLiteral("/home/ann"), 7,
              [](const QString& path) { return path.endsWith("a.pkg") ? 1536 : 0; }});
  ASSERT_EQ(view.rows.size(), 2);
  EXPECT_EQ(view.rows[0].file, "a.pkg");
  EXPECT_EQ(view.rows[0].from, "/a.pkg");
  EXPECT_EQ(view.rows[0].why, "Unknown");
  EXPECT_EQ(view.rows[0].when, "Dec 16");
  EXPECT_EQ(view.rows[1].from, "~/Downloads");
  EXPECT_EQ(view.rows[1].size, "0 B");
  EXPECT_EQ(view.summary, "2 files · 1.5 KB · deleted for good 7 days after they arrive");
}

// Path texts are cut at "/" alone: a backslash is part of a name (doubled in the text, so a
// byte written "\\xff" and a literal backslash read apart), and a line break stays on the
// row's one line.
TEST(SecurityViewRecords, QuarantineNamesAreCutAtSlashesAloneOnOneLine) {
  const struct {
    QString path;
    QString file;
    QString from;
  } cases[] = {
      {"/d/evil\\\\xff.sh", "evil\\\\xff.sh", "/d"},
      {"/d/evil\\xff.sh", "evil\\xff.sh", "/d"},
      {"/d/two\nlines.sh", "two\\nlines.sh", "/d"},
      {"/d/line\nbreak/x.sh", "x.sh", "/d/line\\nbreak"},
      {"/a/b/", "b", "/a/b"},
      {"/a.pkg", "a.pkg", "/a.pkg"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(quarantineFileName(c.path), c.file) << c.path.toStdString();
    EXPECT_EQ(quarantineFromText(c.path, std::nullopt), c.from) << c.path.toStdString();
  }
}

TEST(SecurityViewRecords, ThreatFailureTextsFollowTheRefusalCode) {
  struct Case {
    ThreatAction action;
    std::optional<QuarantineFailure> failure;
    std::optional<QString> refusal;
    const char* text;
  };
  const ThreatAction quarantine = ThreatAction::quarantine;
  const ThreatAction remove = ThreatAction::remove;
  const Case cases[] = {
      {quarantine, QuarantineFailure::fileMissing, std::nullopt, "The file no longer exists"},
      {quarantine, QuarantineFailure::refused, "protected",
       "In a system folder: Tarvo never moves it into the quarantine"},
      {quarantine, QuarantineFailure::refused, "dataRoot",
       "Tarvo does not move this file into the quarantine"},
      {quarantine, QuarantineFailure::refused, std::nullopt,
       "Tarvo does not move this file into the quarantine"},
      {quarantine, QuarantineFailure::quarantine, std::nullopt, "Failed to quarantine file"},
      {remove, QuarantineFailure::fileMissing, std::nullopt, "The file no longer exists"},
      {remove, QuarantineFailure::refused, "protected",
       "In a system folder: Tarvo never deletes it"},
      {remove, QuarantineFailure::refused, "zelmorData",
       "A Zelmor app's data: uninstall that app to remove it"},
      {remove, QuarantineFailure::refused, "unavailable", "Tarvo does not delete this file"},
      {remove, QuarantineFailure::remove, std::nullopt, "Failed to delete file"},
  };
  for (const Case& c : cases) {
    QuarantineState state;
    state.failure = c.failure;
    state.refusal = c.refusal;
    EXPECT_EQ(threatFailureText(state, c.action, lang("en")), c.text);
  }
  EXPECT_EQ(threatDeleteDialogView("/x", "windows", lang("en")).question,
            "Move this file to the Recycle Bin? You can restore it from there.");
  EXPECT_EQ(threatDeleteDialogView("/x", "linux", lang("nl")).question,
            "Dit bestand naar de prullenbak verplaatsen? Je kunt het daar terugzetten.");
}

TEST(SecurityViewRecords, MalwareTabHidesIgnoredThreatsButCountsThem) {
  MalwareScanState scan;
  scan.status = MalwareScanStatus::complete;
  scan.result =
      MalwareScanResultData(5, {ThreatData("/a", "n", 7, "d"), ThreatData("/b", "n", 1, "d")}, 10);
  QuarantineState quarantine;
  quarantine.ignoredPaths = {"/a", "/b"};
  const MalwareTabView view =
      malwareTabView(scan, quarantine, {}, {lang("en"), QLocale(QStringLiteral("en")), {}});
  EXPECT_TRUE(view.hasThreats);
  EXPECT_TRUE(view.threats.isEmpty());
  EXPECT_EQ(view.stats.value(1).value, "2");
  quarantine.ignoredPaths = {"/b"};
  const MalwareTabView one =
      malwareTabView(scan, quarantine, {"/a"}, {lang("en"), QLocale(QStringLiteral("en")), {}});
  ASSERT_EQ(one.threats.size(), 1);
  EXPECT_TRUE(one.threats[0].busy);
  EXPECT_EQ(one.threats[0].severity, "LOW");
  EXPECT_EQ(one.threats[0].tone, "info");
}

// Threats are keyed by their path text, the exact name: a name that is not UTF-8 (a byte
// FF, "\xff" in the text) and the file literally named as it reads ("\\xff") are two cards
// that read apart, each acted on, ignored and busy on its own; a name with a line break stays
// on one line.
TEST(SecurityViewRecords, ThreatsThatReadAlikeStayTwo) {
  MalwareScanState scan;
  scan.status = MalwareScanStatus::complete;
  const QString byte = "/d/a\\xff.sh";
  const QString literal = "/d/a\\\\xff.sh";
  scan.result =
      MalwareScanResultData(4,
                            {ThreatData(byte, "Suspicious download-and-execute script", 2, "d"),
                             ThreatData(literal, "Suspicious download-and-execute script", 2, "d"),
                             ThreatData(QString::fromUtf8("/d/a\uFFFD.sh"), "n", 1, "d"),
                             ThreatData("/d/two\nlines.sh", "n", 1, "d")},
                            10);
  QuarantineState quarantine;
  const MalwareViewContext context{lang("en"), QLocale(QStringLiteral("en")), {}};
  MalwareTabView view = malwareTabView(scan, quarantine, {byte}, context);
  ASSERT_EQ(view.threats.size(), 4);
  QSet<QString> shown;
  for (const ThreatRowView& row : view.threats) shown.insert(row.shownPath);
  EXPECT_EQ(shown.size(), 4) << "two cards read alike";
  EXPECT_EQ(view.threats[0].shownPath, "/d/a\\xff.sh");
  EXPECT_EQ(view.threats[1].shownPath, "/d/a\\\\xff.sh");
  EXPECT_TRUE(view.threats[0].busy);
  EXPECT_FALSE(view.threats[1].busy);
  EXPECT_EQ(view.threats[3].path, "/d/two\nlines.sh");
  EXPECT_EQ(view.threats[3].shownPath, "/d/two\\nlines.sh");
  quarantine.ignoredPaths = {byte};
  view = malwareTabView(scan, quarantine, {}, context);
  ASSERT_EQ(view.threats.size(), 3);
  EXPECT_EQ(view.threats[0].path, literal);
  EXPECT_EQ(threatDeleteDialogView("/d/two\nlines.sh", "linux", lang("en")).shownPath,
            "/d/two\\nlines.sh");
}

TEST(SecurityViewRecords, IntegrityNeverCallsUnseenFilesIntact) {
  struct Case {
    ScanCoverageData coverage;
    QString unseen;
    QString title;
  };
  const Case cases[] = {
      {ScanCoverageData(0, 0, 0), "", "All Files Intact"},
      {ScanCoverageData(0, 1, 0), "1 folder could not be read, so the files in it are not checked",
       "Checked Files Intact"},
      {ScanCoverageData(0, 0, 3),
       "3 folders lie too deep to be searched, so the files in them are not checked",
       "Checked Files Intact"},
  };
  for (const Case& c : cases) {
    IntegrityState state;
    state.status = IntegrityStatus::complete;
    state.baseline = {FileIntegrityEntry("/etc/hosts", "abc", 1, 2)};
    state.hasBaseline = true;
    state.coverage = c.coverage;
    const IntegrityTabView view = integrityTabView(state, lang("en"));
    EXPECT_EQ(view.unseenText, c.unseen);
    EXPECT_TRUE(view.allIntact);
    EXPECT_EQ(view.intactTitle, c.title);
  }
}

TEST(SecurityViewRecords, PrivacyAndIntegrityWordings) {
  PrivacyState privacy;
  privacy.status = PrivacyStatus::complete;
  privacy.permissions = {
      PrivacyPermissionData("kTCCServiceCamera", "Camera",
                            {PrivacyAppEntry("a", "A", true), PrivacyAppEntry("b", "B", true),
                             PrivacyAppEntry("c", "C", true)})};
  PrivacyTabView view = privacyTabView(privacy, TarvoPlatform::macOS, lang("en"));
  EXPECT_EQ(view.countText, "1 permission category found");
  EXPECT_EQ(view.cards[0].summary, "3 allowed, 0 denied");
  EXPECT_EQ(view.cards[0].count, "3");
  EXPECT_EQ(privacyTabView(privacy, TarvoPlatform::linux, lang("en")).mode, "linux");
  privacy.permissions.clear();
  EXPECT_EQ(privacyTabView(privacy, TarvoPlatform::macOS, lang("en")).mode, "empty");

  EXPECT_EQ(shortHash(QString(16, 'a')), QString(16, 'a'));
  EXPECT_EQ(monitoredPathRefusal("/etc/hosts", {"/etc/hosts"}), QStringLiteral("duplicate"));
  IntegrityState integrity;
  integrity.status = IntegrityStatus::complete;  // a baseline with no entries
  const IntegrityTabView empty = integrityTabView(integrity, lang("en"));
  EXPECT_FALSE(empty.allIntact);
  EXPECT_FALSE(empty.showIntro);
  EXPECT_TRUE(empty.storedText.isEmpty());
  EXPECT_FALSE(empty.checkEnabled);
  EXPECT_EQ(lang("fr").securityTabs_baselineStored(0), "Référence enregistrée : 0 fichier suivi");
}

}  // namespace
}  // namespace zt::app::security
