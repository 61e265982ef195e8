#include "features/apps/models/desktop_entry_fields.h"

#include <QFile>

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

QString startedProgram(const QString& exec) {
  const QStringList words = execWords(exec);
  qsizetype first = 0;
  if (first < words.size() && words.at(first) == u"env") {
    ++first;
    while (first < words.size() && words.at(first).contains(u'=')) ++first;
  }
  return first < words.size() ? words.at(first) : QString();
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
    if (key == u"Icon") fields.icon = value;
    if (key == u"Exec") fields.program = startedProgram(value);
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

}  // namespace zt::app::apps
