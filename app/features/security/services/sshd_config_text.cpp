#include "features/security/services/sshd_config_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace zt::app::security {
namespace {

// The server refuses deeper nesting; a loop of includes ends here too.
constexpr int kMaxIncludeDepth = 16;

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

std::optional<QString> expanded(const SystemFiles& files, const QString& path, int depth) {
  const std::optional<QString> text = files.read(path);
  if (!text) return std::nullopt;
  static const QRegularExpression include(QStringLiteral("^\\s*Include\\s+(.+)$"),
                                          QRegularExpression::CaseInsensitiveOption);
  QStringList lines;
  for (const QString& line : text->split(u'\n')) {
    const QRegularExpressionMatch found = include.match(line);
    if (!found.hasMatch() || depth >= kMaxIncludeDepth) {
      lines.append(line);
      continue;
    }
    for (const QString& pattern :
         found.captured(1).trimmed().split(QRegularExpression(QStringLiteral("\\s+")))) {
      for (const QString& included : includedPaths(files, pattern)) {
        const std::optional<QString> part = expanded(files, included, depth + 1);
        if (!part) return std::nullopt;
        lines.append(*part);
      }
    }
  }
  return lines.join(u'\n');
}

}  // namespace

std::optional<QString> sshdConfigText(const SystemFiles& files, const QString& path) {
  return expanded(files, path, 0);
}

}  // namespace zt::app::security
