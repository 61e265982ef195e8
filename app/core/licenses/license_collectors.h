#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zt::kit {
class LicenseRegistry;
}

namespace zt::app {

// One notice of the bundled third-party notices: the packages it covers and its text.
struct ThirdPartyNotice {
  QStringList packages;
  QString text;
  bool operator==(const ThirdPartyNotice&) const = default;
};

// The notices file is cut at lines of 80 "=": the piece before the first cut is a preamble,
// then headers and bodies alternate. A header's "USED-BY: " lines name the packages (a
// version after "@" is dropped); a notice with a blank body or without names is skipped.
QList<ThirdPartyNotice> parseThirdPartyNotices(const QString& text);

// Adds the notices of the libraries beneath the application (core library, Qt) to the
// registry that the licence viewer reads.
void registerCoreLicenses(kit::LicenseRegistry& registry);
// Adds the notices of the bundled fonts.
void registerFontLicenses(kit::LicenseRegistry& registry);

}  // namespace zt::app
