#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <stdexcept>

#include "features/security/models/quarantined_file.h"

namespace zt::app::security {

// A failure of the quarantine's file work, with its text for the log and the state.
struct QuarantineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// The file to work on is not there (or is not a plain file).
struct QuarantineMissing : QuarantineError {
  using QuarantineError::QuarantineError;
};

// Something is already at the place a file would move to: it is never replaced.
struct QuarantineOccupied : QuarantineError {
  using QuarantineError::QuarantineError;
};

// A link where a file was expected: never followed, never moved.
struct QuarantineLink : QuarantineError {
  using QuarantineError::QuarantineError;
};

// The quarantine folder's files and their records. A quarantined file is always the file
// beside its record inside this folder: the path a record holds is never trusted, links
// are refused, nothing moved out replaces an existing file, and permissions are set on the
// opened file, never through a link. Every path the store takes and gives is a path text
// (shared/utils/path_text.h), so a name that is not UTF-8, or holds a backslash, is moved,
// listed and restored under its own bytes.
class QuarantineStore {
 public:
  // `folder` as Qt names it.
  explicit QuarantineStore(const QString& folder);

  const QString& folder() const { return folder_; }
  bool folderExists() const;
  // Creates the folder with its parents when missing; answers whether it was created.
  bool createFolder() const;

  // Moves the plain file at `path` in under its quarantine name, makes it owner-only
  // (0600) and writes its record. Throws QuarantineLink for a link and QuarantineMissing
  // when no plain file is there.
  QuarantinedFile quarantine(const QString& path, const QString& threatName, int severity,
                             const QDateTime& at) const;
  // Every readable record of the folder, its file being the one beside it.
  QList<QuarantinedFile> list() const;
  // Moves a quarantined file back, still owner-only and not executable; never replaces what
  // is at `originalPath` now.
  void restore(const QString& quarantinePath, const QString& originalPath) const;
  // Deletes a quarantined file and its record for good.
  void remove(const QString& quarantinePath) const;

  // Whether `path` names an entry directly inside the folder.
  bool holds(const QString& path) const;

 private:
  QString checkedInside(const QString& path) const;

  QString folder_;  // a path text
};

// Moves `from` to `to` without replacing anything at `to`, copying across devices (the
// copy must be complete before the source goes). Throws QuarantineError.
void moveWithoutReplacing(const QString& from, const QString& to);

}  // namespace zt::app::security
