#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app_update/app_update_exception.h"
#include "app_update/app_version.h"
#include "app_update/saved_file.h"
#include "app_update/update_labels.h"

namespace zt::kit {

// The release's name, or "Version {version}" when it has none.
QString releaseDisplayName(const AppVersion& release, const UpdateLabels& labels);

// "Released today", "yesterday", "{n} days ago" up to six days, then "Released on {date}".
QString releaseLine(const QDateTime& releasedAt, const QDateTime& now, const UpdateLabels& labels);

// How long ago the last check was: "Never", "just now", minutes, hours, "yesterday at
// {time}", days up to six, then the date and time.
QString lastCheckedText(const std::optional<QDateTime>& checkedAt, const QDateTime& now,
                        const UpdateLabels& labels);

// "{percent}% complete" for a fraction.
QString percentText(double fraction, const UpdateLabels& labels);

// The label and glyph of a download key; an unknown key is its own label.
QString updateFormatLabel(const QString& key, const UpdateLabels& labels);
int updateFormatIcon(const QString& key);

// How to install a saved file of the format.
QString installInstruction(SavedFileFormat format, const UpdateLabels& labels);

// "Version {version} saved in {folder}." with the install instruction, or the instruction
// alone without a path.
QString savedMessage(const QString& version, const std::optional<QString>& path,
                     const UpdateLabels& labels);

// A failure of the update code in the user's language, by its code and the values it names;
// a folder that cannot take the file reads "Cannot save in {folder}. Choose another folder.".
QString updateFailureText(const AppUpdateException& failure, const UpdateLabels& labels);

// The managed-by-system notice in the kit's texts of the language in force.
QString managedBySystemTitle();
QString managedBySystemMessage();

}  // namespace zt::kit
