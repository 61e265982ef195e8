#include "core/licenses/license_collectors.h"

#include <QFile>
#include <QRegularExpression>

#include "licenses/license_registry.h"

namespace zt::app {
namespace {

const QString kNoticesAsset = QStringLiteral(":/App/assets/licenses/THIRD_PARTY_LICENSES.txt");
const QString kUsedBy = QStringLiteral("USED-BY: ");

QStringList packagesOf(const QString& header) {
  QStringList names;
  for (const QString& line : header.split(QLatin1Char('\n'))) {
    if (!line.startsWith(kUsedBy)) continue;
    for (const QString& item : line.mid(kUsedBy.size()).split(QLatin1Char(','))) {
      const QString name = item.trimmed().section(QLatin1Char('@'), 0, 0).trimmed();
      if (!name.isEmpty()) names << name;
    }
  }
  return names;
}

}  // namespace

QList<ThirdPartyNotice> parseThirdPartyNotices(const QString& text) {
  static const QRegularExpression separator(QStringLiteral("^={80}(\\r?\\n|$)"),
                                            QRegularExpression::MultilineOption);
  const QStringList pieces = text.split(separator);
  QList<ThirdPartyNotice> notices;
  for (qsizetype header = 1; header + 1 < pieces.size(); header += 2) {
    const QString body = pieces[header + 1].trimmed();
    if (body.isEmpty()) continue;
    const QStringList packages = packagesOf(pieces[header]);
    if (packages.isEmpty()) continue;
    notices << ThirdPartyNotice{packages, body};
  }
  return notices;
}

void registerCoreLicenses(kit::LicenseRegistry& registry) {
  QFile file(kNoticesAsset);
  if (!file.open(QIODevice::ReadOnly)) return;
  for (const ThirdPartyNotice& notice : parseThirdPartyNotices(QString::fromUtf8(file.readAll()))) {
    registry.addText(notice.packages, notice.text);
  }
}

void registerFontLicenses(kit::LicenseRegistry& registry) {
  kit::LicenseRegistry::registerKitFonts(registry);
}

}  // namespace zt::app
