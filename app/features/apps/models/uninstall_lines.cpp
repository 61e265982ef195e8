#include "features/apps/models/uninstall_lines.h"

#include <optional>

#include "l10n/app_localizations.h"
#include "shared/utils/shown_name.h"

namespace zt::app::apps {

namespace {

const QString kBlocked = QStringLiteral("Blocked: ");
const QString kSystemFolder = QStringLiteral("protected system path under ");
const QString kLinkTo = QStringLiteral("link to ");
const QString kNotFound = QStringLiteral("Not found: ");
const QString kNotAuthorised = QStringLiteral("Not authorised");
const QString kUnknownStart = QStringLiteral("Whether ");
const QString kUnknownEnd = QStringLiteral(" was removed cannot be told");
const QString kDependentsStart = QStringLiteral("Removing ");
const QString kDependentsMiddle = QStringLiteral(" would also remove ");

// The reason of a refusal as the catalogue's select names it.
QString reasonKey(const QString& reason) {
  if (reason == u"Zelmor Tarvo itself") return QStringLiteral("own");
  if (reason == u"protected application") return QStringLiteral("app");
  if (reason == u"protected" || reason == u"dataRoot" || reason == u"zelmorData") {
    return QStringLiteral("protected");
  }
  if (reason == u"outside the application's library folders") return QStringLiteral("outside");
  if (reason == u"managed by Flatpak") return QStringLiteral("flatpak");
  if (reason == u"no removal plan") return QStringLiteral("noPlan");
  return {};
}

// "Blocked: <path> (<reason>)", the path itself free to hold parentheses.
std::optional<QString> blockedText(const QString& line, const AppLocalizations& l) {
  if (!line.startsWith(kBlocked) || !line.endsWith(u')')) return std::nullopt;
  const qsizetype open = line.lastIndexOf(QStringLiteral(" ("));
  if (open < kBlocked.size()) return std::nullopt;
  const QString path = line.mid(kBlocked.size(), open - kBlocked.size());
  const std::optional<QString> reason =
      keptReasonText(line.mid(open + 2, line.size() - open - 3), l);
  if (!reason) return std::nullopt;
  return l.apps_uninstallLine_kept(nameInSentence(path), *reason);
}

std::optional<QString> removalText(const QString& line, const AppLocalizations& l) {
  if (line == u"The administrator prompt was dismissed") return l.apps_uninstallLine_dismissed();
  if (line == u"No administrator prompt is available (no polkit agent)") {
    return l.common_noAdminPrompt();
  }
  if (line == kNotAuthorised || line.startsWith(kNotAuthorised + u':')) {
    // pkexec's own words follow as it said them.
    return l.apps_uninstallLine_notAuthorised() + line.mid(kNotAuthorised.size());
  }
  if (line.startsWith(kUnknownStart)) {
    const qsizetype end = line.indexOf(kUnknownEnd);
    if (end > 0) {
      const QString target = line.mid(kUnknownStart.size(), end - kUnknownStart.size());
      return l.apps_uninstallLine_unknown(target) + line.mid(end + kUnknownEnd.size());
    }
  }
  if (line.startsWith(kDependentsStart) && line.contains(kDependentsMiddle)) {
    const qsizetype middle = line.indexOf(kDependentsMiddle);
    return l.apps_uninstallLine_dependents(
        line.mid(kDependentsStart.size(), middle - kDependentsStart.size()),
        line.mid(middle + kDependentsMiddle.size()));
  }
  // A single word before these endings is a tool's name or a package; a path is kept whole.
  const auto subject = [&line](QStringView ending) -> std::optional<QString> {
    if (!line.endsWith(ending) || line.size() == ending.size()) return std::nullopt;
    return line.chopped(ending.size());
  };
  if (const auto program = subject(u" is not installed"); program && !program->contains(u' ')) {
    return l.apps_uninstallLine_missingTool(*program);
  }
  if (const auto program = subject(u" failed"); program && !program->contains(u' ')) {
    return l.apps_uninstallLine_toolFailed(*program);
  }
  if (const auto target = subject(u" is still installed")) {
    return l.apps_uninstallLine_stillInstalled(*target);
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> keptReasonText(const QString& reason, const AppLocalizations& l) {
  if (reason.startsWith(kSystemFolder)) {
    return l.apps_keptReasonSystemFolder(nameInSentence(reason.mid(kSystemFolder.size())));
  }
  if (reason.startsWith(kLinkTo))
    return l.apps_keptReasonLink(nameInSentence(reason.mid(kLinkTo.size())));
  const QString key = reasonKey(reason);
  if (key.isEmpty()) return std::nullopt;
  return l.apps_keptReason(key);
}

QString uninstallLineText(const QString& line, const AppLocalizations& l) {
  const QString bare = line.startsWith(u'\t') ? line.mid(1) : line;
  if (std::optional<QString> blocked = blockedText(bare, l)) return *blocked;
  if (bare.startsWith(kNotFound))
    return l.apps_uninstallLine_notFound(nameInSentence(bare.mid(kNotFound.size())));
  if (std::optional<QString> removal = removalText(bare, l)) return *removal;
  return bare;
}

}  // namespace zt::app::apps
