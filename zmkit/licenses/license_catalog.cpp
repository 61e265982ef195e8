#include "licenses/license_catalog.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace zt::kit::license_catalog {

QString normalizeLicenseId(const QString& matched) {
  const QString id = matched.toUpper().replace(QLatin1Char(' '), QLatin1Char('-'));
  auto starts = [&](const char* prefix) { return id.startsWith(QLatin1String(prefix)); };
  auto has = [&](char digit) { return id.contains(QLatin1Char(digit)); };
  if (starts("APACHE")) return has('2') ? QStringLiteral("Apache-2.0") : QStringLiteral("Apache");
  if (starts("MPL")) return has('2') ? QStringLiteral("MPL-2.0") : QStringLiteral("MPL");
  if (starts("BSD")) {
    if (has('3')) return QStringLiteral("BSD-3-Clause");
    return has('2') ? QStringLiteral("BSD-2-Clause") : QStringLiteral("BSD");
  }
  if (starts("GPL")) {
    if (has('3')) return QStringLiteral("GPL-3.0");
    return has('2') ? QStringLiteral("GPL-2.0") : QStringLiteral("GPL");
  }
  if (starts("LGPL")) return QStringLiteral("LGPL");
  if (starts("AGPL")) return QStringLiteral("AGPL-3.0");
  if (starts("BSL")) return QStringLiteral("BSL-1.0");
  return id;
}

QString extractLicenseId(const QList<LicenseParagraph>& paragraphs) {
  QString text;
  for (const LicenseParagraph& p : paragraphs) {
    text = p.text.trimmed();
    if (!text.isEmpty()) break;
  }
  if (text.isEmpty()) return {};
  static const QRegularExpression pattern(
      QStringLiteral(
          R"(^(MIT|BSD-?[123]?(?:-Clause)?|Apache(?:[ -]?2(?:\.0)?)?|MPL-?2?(?:\.0)?|ISC|Unlicense|CC0|GPL-?[23]?(?:\.0)?|LGPL-?[23]?(?:\.0)?|AGPL-?[3]?(?:\.0)?|Zlib|BSL-?1?(?:\.0)?)\b)"),
      QRegularExpression::CaseInsensitiveOption);
  if (const auto match = pattern.match(text); match.hasMatch()) {
    return normalizeLicenseId(match.captured(0));
  }
  if (text.size() > 120) return {};
  const QString lower = text.toLower();
  auto has = [&](const char* phrase) { return lower.contains(QLatin1String(phrase)); };
  const bool two = lower.contains(QLatin1Char('2'));
  if (has("mit license")) return QStringLiteral("MIT");
  if (has("apache license") && two) return QStringLiteral("Apache-2.0");
  if (has("mozilla public license") && two) return QStringLiteral("MPL-2.0");
  if (has("bsd") && has("3-clause")) return QStringLiteral("BSD-3-Clause");
  if (has("bsd") && has("2-clause")) return QStringLiteral("BSD-2-Clause");
  if (has("isc license")) return QStringLiteral("ISC");
  if (has("the unlicense")) return QStringLiteral("Unlicense");
  return {};
}

bool matchesFamily(const QString& licenseId, const QString& family) {
  const QString id = licenseId.toUpper();
  const bool mit = id == QLatin1String("MIT");
  const bool apache = id.startsWith(QLatin1String("APACHE"));
  const bool bsd = id.startsWith(QLatin1String("BSD"));
  const bool mpl = id.startsWith(QLatin1String("MPL"));
  if (family == QLatin1String("MIT")) return mit;
  if (family == QLatin1String("Apache-2.0")) return apache;
  if (family == QLatin1String("BSD")) return bsd;
  if (family == QLatin1String("MPL")) return mpl;
  if (family == QLatin1String("Other")) return !mit && !apache && !bsd && !mpl;
  return true;
}

QList<PackageLicense> buildEntries(const QList<LicenseRegistryEntry>& registry) {
  QList<PackageLicense> entries;
  QHash<QString, qsizetype> index;
  for (const LicenseRegistryEntry& entry : registry) {
    if (entry.packages.isEmpty()) continue;
    const QString& name = entry.packages.first();
    const QString id = extractLicenseId(entry.paragraphs);
    if (auto it = index.find(name); it != index.end()) {
      PackageLicense& existing = entries[*it];
      existing.paragraphs << entry.paragraphs;
      if (existing.licenseId.isEmpty() && !id.isEmpty()) existing.licenseId = id;
      continue;
    }
    index.insert(name, entries.size());
    entries << PackageLicense{name, entry.paragraphs, id};
  }
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.name.toLower() < b.name.toLower();
  });
  return entries;
}

QList<PackageLicense> visible(const QList<PackageLicense>& entries, const QString& query,
                              const QString& family) {
  const QString q = query.trimmed().toLower();
  QList<PackageLicense> shown;
  for (const PackageLicense& e : entries) {
    if (!matchesFamily(e.licenseId, family)) continue;
    if (!q.isEmpty() && !e.name.toLower().contains(q) && !e.licenseId.toLower().contains(q)) {
      continue;
    }
    shown << e;
  }
  return shown;
}

QString renderPlain(const QList<LicenseParagraph>& paragraphs) {
  QString out;
  for (const LicenseParagraph& p : paragraphs) {
    if (p.indent > 0) out += QString(2 * p.indent, QLatin1Char(' '));
    out += p.text + QStringLiteral("\n\n");
  }
  while (!out.isEmpty() && out.back().isSpace()) out.chop(1);
  return out;
}

}  // namespace zt::kit::license_catalog
