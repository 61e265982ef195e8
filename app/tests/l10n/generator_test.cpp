#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <array>

namespace {

constexpr std::array<const char*, 6> kLanguages{"de", "en", "es", "fr", "nl", "pt"};

struct GeneratorRun {
  int exitCode = -1;
  QString errors;
  QString header;
};

// Writes one data file per language (English with `meta`), runs the generator and
// returns its outcome.
GeneratorRun generate(const QJsonObject& english, const QJsonObject& translation) {
  QTemporaryDir dir;
  for (const char* language : kLanguages) {
    QJsonObject data = QString::fromLatin1(language) == u"en" ? english : translation;
    data.insert(QStringLiteral("@@locale"), QString::fromLatin1(language));
    QFile file(dir.filePath(QStringLiteral("app_%1.json").arg(QString::fromLatin1(language))));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(data).toJson());
  }
  QProcess process;
  process.start(QStringLiteral("python3"),
                {QStringLiteral(ZT_SOURCE_DIR "/app/l10n/gen_l10n.py"), QStringLiteral("--data"),
                 dir.path(), QStringLiteral("--out"), dir.filePath(QStringLiteral("out"))});
  EXPECT_TRUE(process.waitForFinished(30000));
  GeneratorRun run{process.exitCode(), QString::fromUtf8(process.readAllStandardError()), {}};
  QFile header(dir.filePath(QStringLiteral("out/l10n/app_localizations.h")));
  if (header.open(QIODevice::ReadOnly)) run.header = QString::fromUtf8(header.readAll());
  return run;
}

QJsonObject english() {
  return QJsonObject{
      {"nav_title", "Title"},
      {"files_count",
       "{count, plural, zero{none} one{{count} file} other{{count} files}} in {folder}"},
      {"@files_count", QJsonObject{{"params", QJsonObject{{"count", "int"}, {"folder", "text"}}}}},
      {"bin_label", "{platform, select, windows{Recycle Bin} other{Trash}}"},
      {"@bin_label", QJsonObject{{"params", QJsonObject{{"platform", "text"}}}}},
  };
}

QJsonObject translation() {
  return QJsonObject{
      {"nav_title", "Titel"},
      {"files_count", "{folder}: {count, plural, one{{count} Datei} other{{count} Dateien}}"},
      {"bin_label", "{platform, select, other{Papierkorb}}"},
  };
}

TEST(Generator, AcceptsAValidCatalogue) {
  const GeneratorRun run = generate(english(), translation());
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.header.contains(u"Q_PROPERTY(QString nav_title READ nav_title CONSTANT)"));
  EXPECT_TRUE(run.header.contains(
      u"Q_INVOKABLE virtual QString files_count(int count, const QString& folder) const = 0;"));
}

// Every error is reported in one run, so one broken catalogue covers them all.
TEST(Generator, RefusesCataloguesThatWouldBreakAtRunTime) {
  struct Case {
    const char* key;
    const char* params;  // "name:type,name:type" of the English template
    const char* text;    // the translation's text; nullptr leaves the key out
    const char* expectedError;
  };
  const Case cases[] = {
      {"case_missing", "", nullptr, "missing keys ['case_missing']"},
      {"case_noOther", "platform:text", "{platform, select, windows{Papierkorb}}",
       "The 'other' case must be specified"},
      {"case_undeclared", "", "Titel {name}", "uses undeclared parameter 'name'"},
      {"case_pluralOnText", "folder:text", "{folder, plural, other{x}}",
       "plural on 'folder' needs an int parameter"},
      {"case_selectOnInt", "count:int", "{count, select, other{x}}",
       "select on 'count' needs a text parameter"},
      {"case_dropped", "count:int,folder:text", "{count} Dateien",
       "does not use parameter(s) ['folder']"},
      {"case_unbalanced", "", "Titel }", "unbalanced '}'"},
      {"case_pluralForm", "count:int", "{count, plural, few{a} other{b}}",
       "unsupported plural form"},
      {"case_unclosed", "", "Titel {name", "unclosed '{'"},
  };
  QJsonObject template_;
  QJsonObject broken{{"case_unknown", "Extra"}};
  for (const Case& c : cases) {
    const QString key = QString::fromLatin1(c.key);
    QJsonObject params;
    QString english = QStringLiteral("Text");
    for (const QString& pair : QString::fromLatin1(c.params).split(u',', Qt::SkipEmptyParts)) {
      const QString name = pair.section(u':', 0, 0);
      params.insert(name, pair.section(u':', 1, 1));
      english += QStringLiteral(" {%1}").arg(name);
    }
    template_.insert(key, english);
    if (!params.isEmpty()) template_.insert(u'@' + key, QJsonObject{{"params", params}});
    if (c.text) broken.insert(key, QString::fromUtf8(c.text));
  }
  const GeneratorRun run = generate(template_, broken);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_TRUE(run.header.isEmpty());
  for (const Case& c : cases) {
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.expectedError))) << c.key;
  }
  EXPECT_TRUE(run.errors.contains(u"keys not in the English template ['case_unknown']"))
      << run.errors.toStdString();
}

}  // namespace
