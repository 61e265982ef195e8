#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "app_update/app_update_exception.h"

class QFile;

namespace zt::kit::download_files {

// The last part of the portal's file name, or INVALID_FILENAME for an empty part, "." or
// "..", a control character or a ":".
UpdateResult<QString> safeFileName(const QString& portalName);

// The folder joined with the name, then "{base} ({n}){extension}" for n = 1 to 999.
QStringList candidateNames(const QString& folder, const QString& name);

// The first candidate at which nothing exists; FOLDER_NOT_WRITABLE when all are taken.
UpdateResult<QString> freeName(const QString& folder, const QString& name);

bool folderExists(const QString& path);
// Writes and removes an empty probe file named after this process.
bool folderIsWritable(const QString& path);

// SHA-256 of the file, read as a stream, in lower-case hex; none when it cannot be read.
std::optional<QString> sha256OfFile(const QString& path);
// The expected text without one "sha256:" prefix, lower-cased (not trimmed).
QString normalizedChecksum(const QString& expected);
// Whether a file exists at the path and its SHA-256 is the expected one; never fails.
bool verifyChecksum(const QString& path, const QString& expected);
// The first candidate that is a file with the expected checksum.
std::optional<QString> existingCopy(const QString& folder, const QString& name,
                                    const QString& checksum);

// Opens a fresh partial file for writing: an entry left at the path is removed first (a
// link is removed, never followed) and the file is created exclusively.
std::unique_ptr<QFile> createPartialFile(const QString& path, QString* error);

// Gives the finished file the first free candidate name, never replacing anything that
// appears there meanwhile; FOLDER_NOT_WRITABLE when no name is free.
UpdateResult<QString> moveToFreeName(const QString& partial, const QString& folder,
                                     const QString& name);

}  // namespace zt::kit::download_files
