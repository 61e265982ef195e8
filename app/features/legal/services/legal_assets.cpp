#include "features/legal/services/legal_assets.h"

#include <QFile>

namespace zt::app::legal {

std::optional<QString> BundledLegalAssets::read(const QString& assetPath) const {
  QFile file(QStringLiteral(":/App/") + assetPath);
  if (assetPath.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(file.readAll());
}

std::optional<LegalDocument> loadLegalDocument(const LegalAssets& assets, LegalDocumentType type,
                                               const QString& language) {
  std::optional<QString> text = assets.read(legalAssetPath(type, language));
  if (!text && language != QLatin1String("en")) text = assets.read(legalAssetPath(type));
  if (!text) return std::nullopt;
  return LegalDocument{type, *text};
}

}  // namespace zt::app::legal
