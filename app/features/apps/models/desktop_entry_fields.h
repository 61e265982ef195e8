#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "desktop_entry/desktop_entry.h"

// The reading of desktop entries and the rules of their Exec lines are the core's
// (desktop_entry/desktop_entry.h, shared by both): this is the application page's view of
// them in Qt's types, and the field codes of a launch, which only the page needs.

namespace zt::app::apps {

// What the applications page reads of a desktop entry's main group.
struct DesktopEntryFields {
  QString name;     // Name, the untranslated one
  QString icon;     // Icon: a name of the icon theme, or an absolute path
  QString exec;     // Exec, with the value's escapes resolved
  QString program;  // the program the Exec line runs (launchedProgram)
  QString flatpak;  // X-Flatpak: the Flatpak the entry belongs to
  QString snap;     // X-SnapInstanceName: the snap the entry belongs to
  bool operator==(const DesktopEntryFields&) const = default;
};

// The fields of the "[Desktop Entry]" group; localised keys and other groups are passed over.
DesktopEntryFields parseDesktopEntryFields(const QString& text);
DesktopEntryFields desktopEntryFieldsOf(const helpers::DesktopEntry& entry);

// The fields of the entry at `path`; empty when it cannot be read or is far too large to be
// an entry.
DesktopEntryFields readDesktopEntryFields(const QString& path);

// The words of an Exec value: separated by blanks, a word in double quotes kept whole, with
// \", \`, \$ and \\ inside the quotes standing for the character itself.
QStringList execWords(const QString& exec);

// The program that Exec words run, as they name it (a path or a bare name): past "env" and
// similar wrappers with their options and settings, the command that a shell's "-c" runs, and
// the script that a shell or an interpreter (python, perl, node, java -jar...) is handed.
// Empty when the words name no more than a shell or an interpreter, never that itself. The
// core reads launchers by the same rules.
QString launchedProgram(const QStringList& words);

// Whether a program's file name is that of a shell or of a script interpreter.
bool shellOrInterpreter(const QString& name);

// The program and arguments that start the entry at `path` as the Desktop Entry rules say:
// the Exec words with the field codes expanded for no file (%f %F %u %U dropped, %i the icon
// option, %c the name, %k the entry's own path, %% a "%"). None when Exec names nothing.
std::optional<QStringList> launchCommand(const QString& path, const DesktopEntryFields& entry);

}  // namespace zt::app::apps
