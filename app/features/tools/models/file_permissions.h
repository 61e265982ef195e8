#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace zt::app::tools {

inline constexpr int kPermissionBits = 07777;
inline constexpr int kDirectoryBit = 040000;

// One file or folder as `stat` last described it. A symbolic link is never described
// itself: its own mode says nothing and chmod changes what it points to, so the item is the
// file or folder at the end of the link.
struct FilePermInfo {
  QString path;      // as it was given, or the link's resolved target
  QString name;      // after the last "/" (empty for a path that ends in "/")
  QString linkPath;  // the link as it was given; empty when the path was no link
  bool isDirectory = false;
  int mode = 0;  // the twelve permission bits
  QString owner;
  QString group;
  qint64 size = 0;
  QDateTime modified;
  bool operator==(const FilePermInfo&) const = default;
};

enum class PermissionsErrorCode {
  statFailed,
  unexpectedOutput,
  readFailed,
  notFound,
  unparsableMode,
  authorizationCanceled,
  // No administrator prompt can be shown (no polkit agent); the detail is the prompt's text.
  noAdminPrompt,
  // The program that asks for the administrator is not installed; the detail names it.
  missingProgram,
  applyFailed,
  unsupported,
};

struct PermissionsError {
  PermissionsErrorCode code = PermissionsErrorCode::readFailed;
  QString detail;
  bool operator==(const PermissionsError&) const = default;
};

// How `stat` is asked on each system: the mode in octal with the file type on macOS
// ("-f %p %Su %Sg %z %m"), the raw mode in hexadecimal on Linux ("-c %f %U %G %s %Y").
struct StatFormat {
  QStringList arguments;  // before the path
  int modeBase = 8;
};
StatFormat macStatFormat();
StatFormat linuxStatFormat();

// The item of `stat`'s trimmed output: mode, owner, group, size and modification time in
// seconds, separated by single spaces.
std::variant<FilePermInfo, PermissionsError> parseStatOutput(const QString& path,
                                                             const QString& output, int modeBase);

// "rwxr-xr-x", with s/S and t/T for the special bits; no file-type character.
QString modeToSymbolic(int mode);
// Octal digits without leading zeros (0 for no bits), as chmod takes them.
QString modeText(int mode);
// Octal digits padded to at least three, as the octal field shows them.
QString paddedModeText(int mode);
// A typed octal mode from 0 to 0777; none for anything else.
std::optional<int> parseTypedMode(const QString& text);

}  // namespace zt::app::tools
