#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zt::kit {

// One paragraph of a notice; indent -1 marks a centred paragraph such as a heading.
struct LicenseParagraph {
  QString text;
  int indent = 0;
  bool operator==(const LicenseParagraph&) const = default;
};

struct LicenseRegistryEntry {
  QStringList packages;
  QList<LicenseParagraph> paragraphs;
};

// The notices of every package the application contains. Start-up adds the bundled ones;
// the licence viewer only reads.
class LicenseRegistry {
 public:
  static LicenseRegistry& instance();
  void add(LicenseRegistryEntry entry);
  // A notice given as plain text: paragraphs are separated by blank lines; leading blanks
  // give the indent (two per level).
  void addText(const QStringList& packages, const QString& text);
  const QList<LicenseRegistryEntry>& entries() const { return m_entries; }
  void clear() { m_entries.clear(); }

  // Registers the notices of the kit's own fonts.
  static void registerKitFonts(LicenseRegistry& registry);

 private:
  QList<LicenseRegistryEntry> m_entries;
};

}  // namespace zt::kit
