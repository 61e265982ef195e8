#include "licenses/license_registry.h"

#include <QFile>

namespace zt::kit {

LicenseRegistry& LicenseRegistry::instance() {
  static LicenseRegistry registry;
  return registry;
}

void LicenseRegistry::add(LicenseRegistryEntry entry) { m_entries << std::move(entry); }

void LicenseRegistry::addText(const QStringList& packages, const QString& text) {
  LicenseRegistryEntry entry{packages, {}};
  QStringList current;
  int indent = 0;
  auto flush = [&] {
    if (current.isEmpty()) return;
    entry.paragraphs << LicenseParagraph{current.join(QLatin1Char(' ')), indent};
    current.clear();
  };
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (line.trimmed().isEmpty()) {
      flush();
      continue;
    }
    if (current.isEmpty()) {
      qsizetype blanks = 0;
      while (blanks < line.size() && line[blanks] == QLatin1Char(' ')) ++blanks;
      indent = static_cast<int>(blanks / 2);
    }
    current << line.trimmed();
  }
  flush();
  add(std::move(entry));
}

void LicenseRegistry::registerKitFonts(LicenseRegistry& registry) {
  const std::pair<const char*, const char*> fonts[] = {
      {"Space Grotesk", "SpaceGrotesk-OFL.txt"},
      {"Atkinson Hyperlegible", "AtkinsonHyperlegible-OFL.txt"},
      {"JetBrains Mono", "JetBrainsMono-LICENSE.txt"},
      {"Lucide", "Lucide-LICENSE.txt"},
  };
  for (const auto& [name, file] : fonts) {
    QFile notice(QStringLiteral(":/ZmKit/assets/fonts/") + QLatin1String(file));
    if (!notice.open(QIODevice::ReadOnly)) continue;
    registry.addText({QString::fromLatin1(name)}, QString::fromUtf8(notice.readAll()));
  }
}

}  // namespace zt::kit
