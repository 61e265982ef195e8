#include "features/apps/models/desktop_entry_fields.h"

#include <QFile>
#include <QRegularExpression>

namespace zt::app::apps {

namespace {

// Desktop entries are a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxEntryBytes = 1 << 20;

// The escapes of a string value: \s, \n, \t, \r and \\.
QString unescaped(const QString& value) {
  QString text;
  text.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value.at(i);
    if (c != u'\\' || i + 1 == value.size()) {
      text += c;
      continue;
    }
    const QChar next = value.at(++i);
    if (next == u's') {
      text += u' ';
    } else if (next == u'n') {
      text += u'\n';
    } else if (next == u't') {
      text += u'\t';
    } else if (next == u'r') {
      text += u'\r';
    } else {
      text += next;
    }
  }
  return text;
}

constexpr int kMaxWrapping = 8;

QString baseName(const QString& word) { return word.section(u'/', -1); }

bool isWrapper(const QString& name) {
  static const QStringList wrappers{QStringLiteral("env"),    QStringLiteral("nice"),
                                    QStringLiteral("nohup"),  QStringLiteral("setsid"),
                                    QStringLiteral("ionice"), QStringLiteral("stdbuf"),
                                    QStringLiteral("exec"),   QStringLiteral("time")};
  return wrappers.contains(name);
}

bool isShell(const QString& name) {
  static const QRegularExpression shell(QStringLiteral("^(sh|bash|dash|zsh|ksh|mksh|fish)$"));
  return shell.match(name).hasMatch();
}

bool isInterpreter(const QString& name) {
  static const QRegularExpression interpreter(QStringLiteral(
      "^((python|perl|ruby|lua|php|tclsh|pypy)[0-9.]*|node|nodejs|gjs|wish|java|mono|Rscript|"
      "luajit)$"));
  return interpreter.match(name).hasMatch();
}

// Wrapper options that take the next word as their value ("env -u NAME", "nice -n 5").
bool takesValue(const QString& wrapper, const QString& option) {
  if (wrapper == u"env") {
    return QStringList{QStringLiteral("-u"), QStringLiteral("-C"), QStringLiteral("--unset"),
                       QStringLiteral("--chdir"), QStringLiteral("-S")}
        .contains(option);
  }
  if (wrapper == u"nice") return option == u"-n";
  if (wrapper == u"ionice") return option == u"-c" || option == u"-n" || option == u"-t";
  return false;
}

bool isAssignment(const QString& word) {
  static const QRegularExpression assignment(QStringLiteral("^[A-Za-z0-9_]+="));
  return assignment.match(word).hasMatch();
}

// The commands of a shell command line, each as its words: blanks separate words, ";", "&",
// "|" and line breaks commands; single quotes keep everything, double quotes and a backslash
// outside quotes keep the next character.
QList<QStringList> shellCommands(const QString& line) {
  QList<QStringList> commands(1);
  QString word;
  bool inWord = false;
  QChar quote;
  const auto endWord = [&] {
    if (inWord) commands.last().append(word);
    word.clear();
    inWord = false;
  };
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line.at(i);
    if (quote == u'\'') {
      if (c == u'\'')
        quote = QChar();
      else
        word += c;
    } else if (quote == u'"') {
      if (c == u'"')
        quote = QChar();
      else if (c == u'\\' && i + 1 < line.size())
        word += line.at(++i);
      else
        word += c;
    } else if (c == u' ' || c == u'\t') {
      endWord();
    } else if (c == u'\n' || c == u';' || c == u'&' || c == u'|') {
      endWord();
      if (!commands.last().isEmpty()) commands.append(QStringList());
    } else {
      inWord = true;
      if (c == u'\'' || c == u'"')
        quote = c;
      else if (c == u'\\' && i + 1 < line.size())
        word += line.at(++i);
      else
        word += c;
    }
  }
  endWord();
  return commands;
}

// Commands of a shell line that only prepare the one that runs the program.
bool preparation(const QStringList& command) {
  static const QStringList builtins{
      QStringLiteral("cd"),     QStringLiteral("export"), QStringLiteral("set"),
      QStringLiteral("ulimit"), QStringLiteral("umask"),  QStringLiteral("source"),
      QStringLiteral("."),      QStringLiteral("test"),   QStringLiteral("["),
      QStringLiteral("true"),   QStringLiteral("unset"),  QStringLiteral("trap")};
  return command.isEmpty() || builtins.contains(command.first());
}

QString programOfWords(const QStringList& words, int depth);

// What a shell or an interpreter at `words[i]` runs.
QString runBy(const QStringList& words, qsizetype i, int depth) {
  const bool shell = isShell(baseName(words.at(i)));
  static const QStringList inlineCode{QStringLiteral("-c"),     QStringLiteral("-e"),
                                      QStringLiteral("-m"),     QStringLiteral("-E"),
                                      QStringLiteral("--eval"), QStringLiteral("-")};
  for (++i; i < words.size() && words.at(i).startsWith(u'-') && words.at(i) != u"-"; ++i) {
    const QString& option = words.at(i);
    if (shell && !option.startsWith(QStringLiteral("--")) && option.contains(u'c')) {
      if (i + 1 == words.size()) return {};
      for (const QStringList& command : shellCommands(words.at(i + 1))) {
        if (!preparation(command)) return programOfWords(command, depth + 1);
      }
      return {};
    }
    if (!shell && inlineCode.contains(option)) return {};
    if (!shell && (option == u"-jar" || option == u"-cp" || option == u"-classpath")) {
      return option == u"-jar" && i + 1 < words.size() ? words.at(i + 1) : QString();
    }
  }
  if (i == words.size() || words.at(i).startsWith(u'%')) return {};
  return words.at(i);
}

QString programOfWords(const QStringList& words, int depth) {
  qsizetype i = 0;
  while (i < words.size() && depth < kMaxWrapping) {
    const QString name = baseName(words.at(i));
    if (isAssignment(words.at(i))) {
      ++i;
    } else if (isWrapper(name)) {
      for (++i; i < words.size() && (words.at(i).startsWith(u'-') || isAssignment(words.at(i)));
           ++i) {
        if (takesValue(name, words.at(i))) ++i;
      }
      ++depth;
    } else if (isShell(name) || isInterpreter(name)) {
      return runBy(words, i, depth);
    } else {
      return words.at(i).startsWith(u'%') ? QString() : words.at(i);
    }
  }
  return {};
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
  QString word;
  bool quoted = false;
  bool inWord = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec.at(i);
    if (quoted) {
      if (c == u'"') {
        quoted = false;
      } else if (c == u'\\' && i + 1 < exec.size() &&
                 QStringLiteral("\"`$\\").contains(exec.at(i + 1))) {
        word += exec.at(++i);
      } else {
        word += c;
      }
    } else if (c == u' ' || c == u'\t') {
      if (inWord) words.append(word);
      word.clear();
      inWord = false;
    } else if (c == u'"') {
      quoted = true;
      inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.append(word);
  return words;
}

DesktopEntryFields parseDesktopEntryFields(const QString& text) {
  DesktopEntryFields fields;
  bool inMainGroup = false;
  for (const QString& raw : text.split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.startsWith(u'[')) {
      inMainGroup = line == u"[Desktop Entry]";
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (!inMainGroup || line.startsWith(u'#') || equals < 0) continue;
    const QString key = line.left(equals).trimmed();
    const QString value = unescaped(line.mid(equals + 1).trimmed());
    if (key == u"Name") fields.name = value;
    if (key == u"Icon") fields.icon = value;
    if (key == u"Exec") {
      fields.exec = value;
      fields.program = launchedProgram(execWords(value));
    }
    if (key == u"X-Flatpak") fields.flatpak = value;
    if (key == u"X-SnapInstanceName") fields.snap = value;
  }
  return fields;
}

DesktopEntryFields readDesktopEntryFields(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxEntryBytes) return {};
  return parseDesktopEntryFields(QString::fromUtf8(file.read(kMaxEntryBytes)));
}

QString launchedProgram(const QStringList& words) { return programOfWords(words, 0); }

bool shellOrInterpreter(const QString& name) { return isShell(name) || isInterpreter(name); }

std::optional<QStringList> launchCommand(const QString& path, const DesktopEntryFields& entry) {
  QStringList command;
  for (const QString& word : execWords(entry.exec)) command += expandedWord(word, path, entry);
  if (command.isEmpty() || command.first().isEmpty()) return std::nullopt;
  return command;
}

}  // namespace zt::app::apps
