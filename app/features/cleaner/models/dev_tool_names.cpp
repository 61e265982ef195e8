#include "features/cleaner/models/dev_tool_names.h"

#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

namespace zt::app::cleaner {
namespace {

struct ProductPrefix {
  const char* prefix;
  const char* name;
};

constexpr ProductPrefix kGooglePrefixes[] = {
    {"AndroidStudioPreview", "Android Studio Preview"},
    {"AndroidStudio", "Android Studio"},
};

constexpr ProductPrefix kJetBrainsPrefixes[] = {
    {"IntelliJIdea", "IntelliJ IDEA"},
    {"IdeaIC", "IntelliJ IDEA Community"},
    {"WebStorm", "WebStorm"},
    {"PyCharmCE", "PyCharm CE"},
    {"PyCharm", "PyCharm"},
    {"GoLand", "GoLand"},
    {"CLion", "CLion"},
    {"PhpStorm", "PhpStorm"},
    {"Rider", "Rider"},
    {"DataGrip", "DataGrip"},
    {"RubyMine", "RubyMine"},
};

template <std::size_t N>
std::optional<QString> productOf(const QString& folderName, const ProductPrefix (&prefixes)[N]) {
  for (const ProductPrefix& entry : prefixes) {
    const QString prefix = QString::fromLatin1(entry.prefix);
    if (!folderName.startsWith(prefix)) continue;
    const QString rest = folderName.mid(prefix.size());
    const QString name = QString::fromLatin1(entry.name);
    return rest.isEmpty() ? name : name + QLatin1Char(' ') + rest;
  }
  return std::nullopt;
}

bool isHexDigit(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
         (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
}

QString decodeXmlEntities(QString text) {
  text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
  text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return text;
}

std::optional<QString> filePathOf(const QString& uri) {
  const QUrl url(uri, QUrl::StrictMode);
  if (!url.isValid() || !url.isLocalFile()) return std::nullopt;
  const QString path = url.toLocalFile();
  if (path.isEmpty()) return std::nullopt;
  return path;
}

QStringList hrefsBefore(const QString& setup, const QString& suffix) {
  const QRegularExpression pattern(QStringLiteral("href=\"(file:[^\"#]*?)/") +
                                   QRegularExpression::escape(suffix) + QStringLiteral("[#\"]"));
  QStringList paths;
  auto matches = pattern.globalMatch(setup);
  while (matches.hasNext()) {
    if (auto path = filePathOf(decodeXmlEntities(matches.next().captured(1)))) paths << *path;
  }
  return paths;
}

}  // namespace

std::optional<QString> matchProduct(const QString& folderName, const QString& vendor) {
  if (vendor == QLatin1String("Google")) return productOf(folderName, kGooglePrefixes);
  return productOf(folderName, kJetBrainsPrefixes);
}

std::optional<QList<int>> netBeansVersion(const QString& name) {
  static const QRegularExpression kVersion(QStringLiteral("^\\d{1,6}(\\.\\d{1,6})*$"));
  if (!kVersion.match(name).hasMatch()) return std::nullopt;
  QList<int> numbers;
  for (const QString& part : name.split(QLatin1Char('.'))) numbers << part.toInt();
  return numbers;
}

int compareVersions(const QList<int>& a, const QList<int>& b) {
  const qsizetype length = std::max(a.size(), b.size());
  for (qsizetype i = 0; i < length; ++i) {
    const int left = a.value(i, 0);
    const int right = b.value(i, 0);
    if (left != right) return left < right ? -1 : 1;
  }
  return 0;
}

QStringList olderVersions(const QStringList& names) {
  QList<std::pair<QString, QList<int>>> versions;
  for (const QString& name : names) {
    if (auto version = netBeansVersion(name)) versions.append({name, *version});
  }
  if (versions.isEmpty()) return {};
  QList<int> newest = versions.first().second;
  for (const auto& [name, version] : versions) {
    if (compareVersions(version, newest) > 0) newest = version;
  }
  QStringList older;
  for (const auto& [name, version] : versions) {
    if (compareVersions(version, newest) < 0) older << name;
  }
  std::sort(older.begin(), older.end());
  return older;
}

bool isEclipseLog(const QString& name) {
  static const QRegularExpression kBackup(QStringLiteral("^\\.bak_\\d+\\.log$"));
  return name == QLatin1String(".log") || kBackup.match(name).hasMatch();
}

QStringList parseRecentWorkspaces(const QString& preferences) {
  static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
  static const QRegularExpression kEntry(QStringLiteral("^\\s*RECENT_WORKSPACES\\s*[=:]\\s*(.*)$"));
  for (const QString& line : preferences.split(kLineBreak)) {
    const QRegularExpressionMatch match = kEntry.match(line);
    if (!match.hasMatch()) continue;
    QStringList workspaces;
    for (const QString& piece : unescapeProperty(match.captured(1)).split(QLatin1Char('\n'))) {
      const QString trimmed = piece.trimmed();
      if (!trimmed.isEmpty()) workspaces << trimmed;
    }
    return workspaces;
  }
  return {};
}

QString unescapeProperty(const QString& value) {
  QString out;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c != QLatin1Char('\\') || i + 1 == value.size()) {
      out += c;
      continue;
    }
    const QChar next = value[++i];
    switch (next.unicode()) {
      case 'n':
        out += QLatin1Char('\n');
        break;
      case 't':
        out += QLatin1Char('\t');
        break;
      case 'r':
        out += QLatin1Char('\r');
        break;
      case 'f':
        out += QLatin1Char('\f');
        break;
      case 'u': {
        const QString digits = i + 4 < value.size() ? value.mid(i + 1, 4) : QString();
        bool ok = digits.size() == 4 && std::all_of(digits.begin(), digits.end(), isHexDigit);
        const uint code = ok ? digits.toUInt(&ok, 16) : 0;
        if (ok) {
          out += QChar(static_cast<char16_t>(code));
          i += 4;
        } else {
          out += next;
        }
        break;
      }
      default:
        out += next;
    }
  }
  return out;
}

OomphLocations parseOomphLocations(const QString& setup) {
  return {hrefsBefore(setup,
                      QStringLiteral(".metadata/.plugins/org.eclipse.oomph.setup/workspace.setup")),
          hrefsBefore(setup, QStringLiteral("org.eclipse.oomph.setup/installation.setup"))};
}

const QList<EditorFolder>& editorFolders() {
  static const QList<EditorFolder> kEditors{
      {QStringLiteral("Code"), QStringLiteral("VS Code")},
      {QStringLiteral("Code - Insiders"), QStringLiteral("VS Code")},
      {QStringLiteral("Cursor"), QStringLiteral("Cursor")},
      {QStringLiteral("Windsurf"), QStringLiteral("Windsurf")},
      {QStringLiteral("VSCodium"), QStringLiteral("VSCodium")},
      {QStringLiteral("Code - OSS"), QStringLiteral("Code - OSS")},
  };
  return kEditors;
}

}  // namespace zt::app::cleaner
