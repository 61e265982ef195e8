// A name from outside inside a sentence stands isolated and escaped, so a right-to-left name
// or one that holds a direction override cannot turn the sentence around: the volume toasts,
// the activity feed, the uninstall sheet's lines and the duplicates' keeper.

#include <gtest/gtest.h>

#include <functional>

#include "core/native/native_result.h"
#include "core/records/activity_entry.h"
#include "features/apps/models/uninstall_lines.h"
#include "features/files/state/duplicates_state.h"
#include "features/files/state/finder_rows_models.h"
#include "l10n/catalogue_fixture.h"
#include "shared/utils/formatters.h"

namespace zt::app {
namespace {

using app::testing::catalogue;

struct Name {
  const char* what;
  QString text;
  QString shown;
};

const Name kNames[] = {
    {"right to left", QStringLiteral("עורך 📝"), QStringLiteral("עורך 📝")},
    {"direction override", QStringLiteral("photo\u202egpj.pdf.exe"),
     QStringLiteral("photo\\u202egpj.pdf.exe")},
};

QString isolated(const QString& shown) { return QChar(0x2068) + shown + QChar(0x2069); }

QString volumeToast(const char* code, const QString& name) {
  const auto result = native::NativeResult::fromMap({{"code", code}, {"arg", name}});
  return result ? result->text(*catalogue("en")).value_or(QString()) : QString();
}

QString keeperSentence(const QString& path) {
  using bridge::client::DuplicateFileData;
  files::DuplicatesState state;
  const bridge::client::DuplicateGroupData group(
      "h", 10, {DuplicateFileData(path, 0, true), DuplicateFileData("/d/other", 0, false)});
  state.result = bridge::client::DuplicateScanResultData({group}, 0, 1, {});
  files::DuplicateRowsModel model;
  model.update(state, *catalogue("en"));
  return model.data(model.index(1), files::DuplicateRowsModel::AccessibleNameRole).toString();
}

struct Sentence {
  const char* where;
  std::function<QString(const QString& name)> shown;
  std::function<QString(const QString& shownName)> expected;
};

TEST(NamesInSentences, StandIsolatedAndEscapedInEverySentence) {
  const auto en = catalogue("en");
  const QList<Sentence> sentences{
      {"volume ejected", [](const QString& n) { return volumeToast("diskEjected", n); },
       [](const QString& n) { return isolated(n) + " ejected"; }},
      {"volume unmounted", [](const QString& n) { return volumeToast("volumeUnmounted", n); },
       [](const QString& n) { return isolated(n) + " unmounted and safe to remove"; }},
      {"volume mounted", [](const QString& n) { return volumeToast("volumeMounted", n); },
       [](const QString& n) { return isolated(n) + " mounted"; }},
      {"volume in use",
       [](const QString& n) {
         const auto result =
             native::NativeResult::fromMap({{"code", "volumeInUse"}, {"arg", n}, {"number", 16}});
         return result->text(*catalogue("en")).value_or(QString());
       },
       [](const QString& n) {
         return "Could not lock " + isolated(n) + ": a file on it is still open (error 16)";
       }},
      {"activity: uninstalled",
       [&](const QString& n) {
         return records::ActivityEntry::appUninstalled(n, 2048, records::ActivityStatus::success)
             .text(*en);
       },
       [&](const QString& n) {
         return en->activity_appUninstalled(isolated(n), formatBytes(2048));
       }},
      {"activity: quit",
       [&](const QString& n) {
         return records::ActivityEntry::backgroundAppQuit(n, 2048).text(*en);
       },
       [&](const QString& n) {
         return en->activity_backgroundAppQuit(isolated(n), formatBytes(2048));
       }},
      {"uninstall: kept",
       [&](const QString& n) {
         return apps::uninstallLineText("\tBlocked: /h/.config/" + n + " (dataRoot)", *en);
       },
       [](const QString& n) { return isolated("/h/.config/" + n) + ": a protected location"; }},
      {"uninstall: not found",
       [&](const QString& n) { return apps::uninstallLineText("Not found: /opt/" + n, *en); },
       [](const QString& n) { return isolated("/opt/" + n) + ": not found"; }},
      {"duplicates: keep", [](const QString& n) { return keeperSentence("/d/" + n); },
       [](const QString& n) { return isolated(n) + ", recommended to keep"; }},
  };
  for (const Sentence& sentence : sentences) {
    for (const Name& name : kNames) {
      EXPECT_EQ(sentence.shown(name.text), sentence.expected(name.shown))
          << sentence.where << ", " << name.what;
    }
  }
}

// The stored record keeps the name as it came: only what is shown isolates it.
TEST(NamesInSentences, TheActivityRecordKeepsTheNameAsItCame) {
  const QString name = QStringLiteral("photo\u202egpj.pdf.exe");
  const auto entry =
      records::ActivityEntry::appUninstalled(name, 2048, records::ActivityStatus::success);
  EXPECT_EQ(entry.args.value("app").toString(), name);
  EXPECT_EQ(entry.description, "Uninstalled " + name + " (" + formatBytes(2048) + " freed)");
}

}  // namespace
}  // namespace zt::app
