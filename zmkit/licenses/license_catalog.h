#pragma once

#include <QList>
#include <QString>

#include "licenses/license_registry.h"

namespace zt::kit {

// One row of the licence viewer: every notice filed under a package name.
struct PackageLicense {
  QString name;
  QList<LicenseParagraph> paragraphs;
  QString licenseId;
};

namespace license_catalog {

inline const QStringList kFamilies{QStringLiteral("All"),        QStringLiteral("MIT"),
                                   QStringLiteral("Apache-2.0"), QStringLiteral("BSD"),
                                   QStringLiteral("MPL"),        QStringLiteral("Other")};

// The SPDX-style id of a notice, from its first non-empty paragraph; empty when unknown.
QString extractLicenseId(const QList<LicenseParagraph>& paragraphs);
QString normalizeLicenseId(const QString& matched);
bool matchesFamily(const QString& licenseId, const QString& family);

// Registry entries grouped by their first package name, sorted by lower-cased name.
QList<PackageLicense> buildEntries(const QList<LicenseRegistryEntry>& registry);
QList<PackageLicense> visible(const QList<PackageLicense>& entries, const QString& query,
                              const QString& family);
// The notice as plain text: two spaces per indent level, paragraphs split by a blank line.
QString renderPlain(const QList<LicenseParagraph>& paragraphs);

}  // namespace license_catalog
}  // namespace zt::kit
