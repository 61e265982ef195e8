#include "features/apps/models/desktop_entry_fields.h"

#include <QFile>

namespace zt::app::apps {

namespace {

// Desktop entries are a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxEntryBytes = 1 << 20;

QString textOf(const helpers::DesktopEntry& entry, std::string_view key) {
  return QString::fromStdString(entry.value(key).value_or(std::string()));
}

// One Exec word with its field codes expanded; none when the word is a file's field code.
QStringList expandedWord(const QString& word, const QString& path,
                         const DesktopEntryFields& entry) {
  static const QStringList fileCodes{
      QStringLiteral("%f"), QStringLiteral("%F"), QStringLiteral("%u"), QStringLiteral("%U"),
      QStringLiteral("%d"), QStringLiteral("%D"), QStringLiteral("%n"), QStringLiteral("%N"),
      QStringLiteral("%v"), QStringLiteral("%m")};
  if (fileCodes.contains(word)) return {};
  if (word == u"%i") {
    return entry.icon.isEmpty() ? QStringList() : QStringList{QStringLiteral("--icon"), entry.icon};
  }
  QString text;
  for (qsizetype i = 0; i < word.size(); ++i) {
    if (word.at(i) != u'%' || i + 1 == word.size()) {
      text += word.at(i);
      continue;
    }
    const QChar code = word.at(++i);
    if (code == u'%') text += u'%';
    if (code == u'c') text += entry.name;
    if (code == u'k') text += path;
  }
  return {text};
}

}  // namespace

QStringList execWords(const QString& exec) {
  QStringList words;
  for (const std::string& word : helpers::exec_words(exec.toStdString()))
    words.append(QString::fromStdString(word));
  return words;
}

DesktopEntryFields parseDesktopEntryFields(const QString& text) {
  return desktopEntryFieldsOf(helpers::DesktopEntry::parse(text.toStdString()));
}

DesktopEntryFields desktopEntryFieldsOf(const helpers::DesktopEntry& entry) {
  DesktopEntryFields fields;
  fields.name = textOf(entry, "Name");
  fields.icon = textOf(entry, "Icon");
  fields.exec = textOf(entry, "Exec");
  fields.program = launchedProgram(execWords(fields.exec));
  fields.flatpak = textOf(entry, "X-Flatpak");
  fields.snap = textOf(entry, "X-SnapInstanceName");
  return fields;
}

DesktopEntryFields readDesktopEntryFields(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxEntryBytes) return {};
  const QByteArray bytes = file.read(kMaxEntryBytes);
  return desktopEntryFieldsOf(
      helpers::DesktopEntry::parse(std::string_view(bytes.constData(), bytes.size())));
}

QString launchedProgram(const QStringList& words) {
  std::vector<std::string> plain;
  plain.reserve(static_cast<std::size_t>(words.size()));
  for (const QString& word : words) plain.push_back(word.toStdString());
  return QString::fromStdString(helpers::launched_program(plain));
}

bool shellOrInterpreter(const QString& name) {
  return helpers::is_shell_or_interpreter(name.toStdString());
}

std::optional<QStringList> launchCommand(const QString& path, const DesktopEntryFields& entry) {
  QStringList command;
  for (const QString& word : execWords(entry.exec)) command += expandedWord(word, path, entry);
  if (command.isEmpty() || command.first().isEmpty()) return std::nullopt;
  return command;
}

}  // namespace zt::app::apps
