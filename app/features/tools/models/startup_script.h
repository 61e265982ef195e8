#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "bridge/records.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// Where a startup job was found; the order sorts and groups the list.
enum class ScriptSource {
  userAgent,
  systemAgent,
  systemDaemon,
  windowsStartupFolder,
  windowsRegistryHKCU,
  windowsRegistryHKLM,
  linuxAutostart,
  linuxSystemdUser,
};

// The filter chips, in their order.
enum class ScriptFilterSource {
  all,
  userAgent,
  systemAgent,
  systemDaemon,
  startupFolder,
  registry,
  autostart,
  systemd,
};

QString scriptSourceLabel(ScriptSource source, const AppLocalizations& l10n);
// Where the source's jobs live, the same in every language.
QString scriptSourceLocation(ScriptSource source);
QString scriptFilterLabel(ScriptFilterSource filter, const AppLocalizations& l10n);
bool scriptFilterKeeps(ScriptFilterSource filter, ScriptSource source);

// One startup job: a launchd property list (macOS), an autostart entry or a systemd user
// unit (Linux).
struct StartupScript {
  QString label;
  QString path;
  QStringList programArguments;
  bool runAtLoad = false;
  bool keepAlive = false;
  std::optional<qint64> startInterval;
  bool hasCalendarInterval = false;
  bool disabled = false;
  ScriptSource source = ScriptSource::userAgent;
  std::optional<QString> plistPreview;
  int previewMoreLines = 0;

  bool isApple() const { return label.startsWith(QLatin1String("com.apple.")); }
  QString command() const { return programArguments.join(QLatin1Char(' ')); }
  // Whether the tool may switch it: the user's own non-Apple launch agents, and every
  // autostart entry and systemd user unit.
  bool canToggle() const;
  bool operator==(const StartupScript&) const = default;
};

// Reading the old text form of a property list that `defaults read` prints.
std::optional<QString> defaultsString(const QString& output, const QString& key);
bool defaultsBool(const QString& output, const QString& key);
std::optional<qint64> defaultsStartInterval(const QString& output);
QStringList defaultsProgramArguments(const QString& output);
// The job of a `defaults read` output; none without a "Label".
std::optional<StartupScript> scriptFromDefaults(const QString& output, const QString& path,
                                                ScriptSource source);

// The first 30 lines of a text and how many more follow it.
struct FilePreview {
  QString text;
  int moreLines = 0;
};
FilePreview filePreview(const QString& text);

// A Linux job from the core's startup item: an autostart entry, titled by its name, or a
// systemd user service, titled by its unit. The command is the program the item runs.
StartupScript scriptFromStartupItem(const StartupItemData& item);

// 59s, 1m, 23h, 1d: the whole seconds, minutes, hours or days.
QString formatScriptInterval(qint64 seconds);

}  // namespace zt::app::tools
