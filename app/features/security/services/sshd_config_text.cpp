#include "features/security/services/sshd_config_text.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace zt::app::security {
namespace {

// The server refuses deeper nesting; a loop of includes ends here too.
constexpr int kMaxIncludeDepth = 16;
// Files read for one configuration at most: a file that includes its own folder reads every
// file there again at each level, exponentially many times before the depth ends it.
constexpr int kMaxFilesRead = 1024;

QStringList includedPaths(const SystemFiles& files, const QString& pattern) {
  const QString path =
      pattern.startsWith(u'/') ? pattern : QString(QStringLiteral("/etc/ssh/") + pattern);
  const qsizetype slash = path.lastIndexOf(u'/');
  const QString name = path.mid(slash + 1);
  if (!name.contains(u'*') && !name.contains(u'?') && !name.contains(u'[')) {
    return files.exists(path) ? QStringList{path} : QStringList{};
  }
  const QString folder = path.left(slash + 1);
  const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(name));
  QStringList paths;
  for (const QString& entry : files.entries(folder)) {
    if (match.match(entry).hasMatch()) paths.append(folder + entry);
  }
  return paths;
}

// "Match" opens a block of settings for some connections only, up to the next Match line or
// the end of its file. "Match all" applies to every connection again.
std::optional<bool> matchLineAppliesToAll(const QString& line) {
  static const QRegularExpression match(QStringLiteral("^\\s*Match(?:\\s*=\\s*|\\s+)(.*)$"),
                                        QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch found = match.match(line);
  if (!found.hasMatch()) return std::nullopt;
  static const QRegularExpression all(QStringLiteral("^\"?all\"?\\s*(?:#.*)?$"),
                                      QRegularExpression::CaseInsensitiveOption);
  return all.match(found.captured(1).trimmed()).hasMatch();
}

// The lines of one file that apply to every connection, its includes read in place. A Match
// block in an included file ends with that file.
std::optional<QList<SshdConfigLine>> globalLines(const SystemFiles& files, const QString& path,
                                                 int depth, int& filesRead) {
  if (++filesRead > kMaxFilesRead) return std::nullopt;
  const std::optional<QString> text = files.read(path);
  if (!text) return std::nullopt;
  static const QRegularExpression include(QStringLiteral("^\\s*Include(?:\\s*=\\s*|\\s+)(.+)$"),
                                          QRegularExpression::CaseInsensitiveOption);
  QList<SshdConfigLine> lines;
  bool global = true;
  int number = 0;
  for (QString line : text->split(u'\n')) {
    ++number;
    if (line.endsWith(u'\r')) line.chop(1);
    if (const std::optional<bool> all = matchLineAppliesToAll(line)) {
      global = *all;
      continue;
    }
    if (!global) continue;
    const QRegularExpressionMatch found = include.match(line);
    if (!found.hasMatch() || depth >= kMaxIncludeDepth) {
      lines.append({line, path, number});
      continue;
    }
    for (const QString& pattern :
         found.captured(1).trimmed().split(QRegularExpression(QStringLiteral("\\s+")))) {
      for (const QString& included : includedPaths(files, pattern)) {
        const std::optional<QList<SshdConfigLine>> part =
            globalLines(files, included, depth + 1, filesRead);
        if (!part) return std::nullopt;
        lines.append(*part);
      }
    }
  }
  return lines;
}

}  // namespace

std::optional<QList<SshdConfigLine>> sshdConfigLines(const SystemFiles& files,
                                                     const QString& path) {
  int filesRead = 0;
  return globalLines(files, path, 0, filesRead);
}

std::optional<QString> sshdConfigText(const SystemFiles& files, const QString& path) {
  const std::optional<QList<SshdConfigLine>> lines = sshdConfigLines(files, path);
  if (!lines) return std::nullopt;
  QStringList texts;
  for (const SshdConfigLine& line : *lines) texts.append(line.text);
  return texts.join(u'\n');
}

}  // namespace zt::app::security
