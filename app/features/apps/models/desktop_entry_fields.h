#pragma once

#include <QString>
#include <QStringList>

namespace zt::app::apps {

// What the applications page reads of a desktop entry's main group.
struct DesktopEntryFields {
  QString icon;     // Icon: a name of the icon theme, or an absolute path
  QString program;  // the program the Exec line starts, past "env" and its assignments
  QString flatpak;  // X-Flatpak: the Flatpak the entry belongs to
  QString snap;     // X-SnapInstanceName: the snap the entry belongs to
  bool operator==(const DesktopEntryFields&) const = default;
};

// The fields of the "[Desktop Entry]" group; localised keys and other groups are passed over.
DesktopEntryFields parseDesktopEntryFields(const QString& text);

// The fields of the entry at `path`; empty when it cannot be read or is far too large to be
// an entry.
DesktopEntryFields readDesktopEntryFields(const QString& path);

// The words of an Exec value: separated by blanks, a word in double quotes kept whole, with
// \", \`, \$ and \\ inside the quotes standing for the character itself.
QStringList execWords(const QString& exec);

}  // namespace zt::app::apps
