#pragma once

#include <QString>
#include <optional>

#include "features/legal/models/legal_document_type.h"

namespace zt::app::legal {

// Where the documents are read from: the application's bundled assets, a fixture in tests.
class LegalAssets {
 public:
  virtual ~LegalAssets() = default;
  // The text of an asset path ("assets/legal/…"); none when it is missing or unreadable.
  virtual std::optional<QString> read(const QString& assetPath) const = 0;
};

// The assets built into the App module.
class BundledLegalAssets final : public LegalAssets {
 public:
  std::optional<QString> read(const QString& assetPath) const override;
};

// A document's type and its Markdown text.
struct LegalDocument {
  LegalDocumentType type = LegalDocumentType::termsOfService;
  QString markdown;
  bool operator==(const LegalDocument&) const = default;
};

// The document in a language, or the English one when that language has no copy of it;
// none when not even the English copy can be read.
std::optional<LegalDocument> loadLegalDocument(const LegalAssets& assets, LegalDocumentType type,
                                               const QString& language);

}  // namespace zt::app::legal
