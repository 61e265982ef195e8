#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <set>

#include "features/cleaner/models/junk_records.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::cleaner {

// What the core's downloads scanner tagged an item as, in its group field.
enum class DownloadKind { installer, archive, incomplete, duplicate, otherFile, folder };

inline constexpr std::array<DownloadKind, 6> kDownloadKinds{
    DownloadKind::installer, DownloadKind::archive,   DownloadKind::incomplete,
    DownloadKind::duplicate, DownloadKind::otherFile, DownloadKind::folder,
};

// A set of kinds that iterates in enumeration order.
using DownloadKindSet = std::set<DownloadKind>;

DownloadKindSet allDownloadKinds();

// The exact group text the core writes: "installer", "archive", …, "folder".
QString downloadKindId(DownloadKind kind);
// The kind of a group text; none for an absent, empty or unknown text.
std::optional<DownloadKind> downloadKindFromId(const std::optional<QString>& id);

QString downloadKindLabel(DownloadKind kind, const AppLocalizations& l10n);
// The kind's tooltip; `platform` is the catalogue's platform argument (the installers of
// Linux are its packages and application bundles).
QString downloadKindDescription(DownloadKind kind, const AppLocalizations& l10n,
                                const QString& platform);

// The files, in their order, whose kind is enabled or who have no known kind.
QList<JunkFile> applyDownloadFilter(const QList<JunkFile>& files, const DownloadKindSet& enabled);

}  // namespace zt::app::cleaner
