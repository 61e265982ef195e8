#include "features/security/models/threat_text.h"

#include <gtest/gtest.h>

#include "l10n/app_localizations.h"
#include "security_centre/held_localizations.h"

namespace zt::app::security {
namespace {

ThreatData threat(const QString& name, const QString& description, quint8 severity = 1) {
  return ThreatData(QStringLiteral("/tmp/x"), name, severity, description);
}

TEST(ThreatText, EveryKindIsKnownByItsCoreNameAndReadsItsOwnTemplateBack) {
  for (int i = 0; i <= int(ThreatKind::hiddenExecutable); ++i) {
    const auto kind = ThreatKind(i);
    EXPECT_EQ(threatKindOf(threatKindCoreName(kind)), kind);
    // The English catalogue text is the template with its values filled in.
    const QStringList values{"v1", "v2", "v3"};
    QString filled = threatKindTemplate(kind);
    for (const QString& v : values) filled.replace(filled.indexOf("{}"), 2, v);
    EXPECT_EQ(threatKindDescription(english(), kind, values), filled) << i;
    EXPECT_EQ(threatKindName(english(), kind), threatKindCoreName(kind)) << i;
  }
}

TEST(ThreatText, NamesAndDescriptionsFallBackToTheCoresTexts) {
  struct Case {
    const char* name;
    const char* description;
    const char* shownName;
    const char* shownDescription;
  };
  const Case cases[] = {
      // Letter case matters: no kind, the core's texts as they came.
      {"hidden executable file", "Hidden executable file '.x' found", "hidden executable file",
       "Hidden executable file '.x' found"},
      // One character off the template: the core's description, the localised name.
      {"Overly permissive chmod",
       "Script sets world-writable permissions (chmod 777) which can create security "
       "vulnerabilities",
       "Overly permissive chmod",
       "Script sets world-writable permissions (chmod 777) which can create security "
       "vulnerabilities"},
      {"Unknown thing", "Something odd", "Unknown thing", "Something odd"},
      // Values may hold quotes and line breaks; a break reads as the path line writes it.
      {"Hidden executable file",
       "Hidden executable file 'a'\nb' found in user-accessible location. Hidden executables "
       "may indicate concealed malware.",
       "Hidden executable file",
       "Hidden executable file '\u2068a'\\nb\u2069' found in user-accessible location. Hidden "
       "executables "
       "may indicate concealed malware."},
      {"Executable in temporary directory",
       "Executable file found in temporary directory. Malware often stages payloads in /tmp. "
       "File: new\nline\t.sh",
       "Executable in temporary directory",
       "Executable file found in temporary directory. Malware often stages payloads in /tmp. "
       "File: \u2068new\\nline\\t.sh\u2069"},
      {"Unknown thing", "Odd file\nhere", "Unknown thing", "Odd file\\nhere"},
  };
  for (const Case& c : cases) {
    const ThreatData t = threat(c.name, c.description);
    EXPECT_EQ(threatNameText(english(), t.name()), c.shownName);
    EXPECT_EQ(threatDescriptionText(english(), t), c.shownDescription);
  }
  // In another language the name is escaped all the same.
  const ThreatData temp = threat("Executable in temporary directory",
                                 "Executable file found in temporary directory. Malware often "
                                 "stages payloads in /tmp. File: new\nline.sh");
  const QString german = threatDescriptionText(*lookupAppLocalizations(QStringLiteral("de")), temp);
  EXPECT_TRUE(german.endsWith(QStringLiteral("\u2068new\\nline.sh\u2069"))) << german.toStdString();
  EXPECT_FALSE(german.contains(u'\n'));
}

TEST(ThreatText, DoubleExtensionValuesComeOutInOrderAndAreLocalised) {
  const QString description = QStringLiteral(
      "File 'invoice.pdf.app' has a double extension (.pdf.app), a technique used to "
      "disguise executable files as documents");
  EXPECT_EQ(threatValuesIn(ThreatKind::doubleExtension, description),
            (QStringList{"invoice.pdf.app", "pdf", "app"}));
  const ThreatData t = threat(QStringLiteral("Double extension file"), description);
  EXPECT_EQ(threatDescriptionText(*lookupAppLocalizations(QStringLiteral("de")), t),
            QStringLiteral(
                "Die Datei „\u2068invoice.pdf.app\u2069“ hat eine doppelte Erweiterung (.pdf.app), "
                "eine Technik, um ausführbare Dateien als Dokumente zu tarnen"));
  EXPECT_EQ(threatValuesIn(ThreatKind::logRemoval, threatKindTemplate(ThreatKind::logRemoval)),
            QStringList{});
}

TEST(ThreatText, SeverityLabelsAndTones) {
  struct Case {
    int severity;
    const char* label;
    ThreatTone tone;
  };
  const Case cases[] = {{0, "Low", ThreatTone::info},
                        {1, "Medium", ThreatTone::warning},
                        {2, "High", ThreatTone::critical},
                        {3, "Critical", ThreatTone::critical},
                        {7, "Low", ThreatTone::info}};
  for (const Case& c : cases) {
    EXPECT_EQ(threatSeverityLabel(english(), c.severity), c.label);
    EXPECT_EQ(threatSeverityTone(c.severity), c.tone);
  }
}

}  // namespace
}  // namespace zt::app::security
