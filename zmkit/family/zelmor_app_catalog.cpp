#include "family/zelmor_app_catalog.h"

#include <QVariantMap>
#include <cmath>

#include "theme/zm_glyph.h"

namespace zt::kit {

namespace zelmor_app_catalog {

const QList<ZelmorAppEntry>& rows() {
  using F = ZelmorAppFamily;
  using C = ZelmorAppCta;
  static const QList<ZelmorAppEntry> catalogue{
      {QStringLiteral("ZELMOR_TARVO"),
       QStringLiteral("Zelmor Tarvo"),
       QStringLiteral("System optimization, security & maintenance"),
       F::Desktop,
       ZmGlyph::Zap,
       {},
       QColor(0xF4, 0xA6, 0x2A),
       {},
       C::Install,
       false},
      {QStringLiteral("ZELMOR_KESTRA"),
       QStringLiteral("Zelmor Kestra"),
       QStringLiteral("Screen capture and annotation"),
       F::Desktop,
       ZmGlyph::ScanLine,
       {},
       QColor(0x5F, 0x9E, 0xBD),
       {},
       C::Install,
       false},
      {QStringLiteral("ZELMOR_OSSA"),
       QStringLiteral("Zelmor Ossa"),
       QStringLiteral("Notes that stay on your machine"),
       F::Desktop,
       ZmGlyph::FileText,
       {},
       QColor(0x73, 0x97, 0x62),
       {},
       C::LearnMore,
       false},
      {QStringLiteral("ZELMOR_VARN"),
       QStringLiteral("Zelmor Varn"),
       QStringLiteral("Backups you can read"),
       F::Desktop,
       ZmGlyph::Package,
       {},
       QColor(0xA4, 0x87, 0x4D),
       {},
       C::Install,
       true},
      {QStringLiteral("ZELMOR_TARVO_POCKET"),
       QStringLiteral("Tarvo Pocket"),
       QStringLiteral("Storage and battery at a glance"),
       F::Mobile,
       ZmGlyph::Zap,
       {},
       QColor(0xF4, 0xA6, 0x2A),
       {},
       C::GetOnStore,
       false},
      {QStringLiteral("ZELMOR_OSSA_MOBILE"),
       QStringLiteral("Ossa for phones"),
       QStringLiteral("Your notes, offline first"),
       F::Mobile,
       ZmGlyph::FileText,
       {},
       QColor(0x73, 0x97, 0x62),
       {},
       C::GetOnStore,
       false},
      {QStringLiteral("ZELMOR_PELLAM"),
       QStringLiteral("Pellam for code editors"),
       QStringLiteral("Project cleanup inside the editor"),
       F::Ide,
       ZmGlyph::Puzzle,
       {},
       QColor(0xC2, 0x86, 0x73),
       {},
       C::OpenMarketplace,
       false},
  };
  return catalogue;
}

QList<ZelmorAppEntry> byFamily(ZelmorAppFamily family, const QString& exclude) {
  QList<ZelmorAppEntry> out;
  for (const ZelmorAppEntry& e : rows()) {
    if (e.family == family && e.id != exclude) out << e;
  }
  return out;
}

int columnsFor(double width, int maximum) {
  const double w = std::isfinite(width) ? width : 600;
  if (w > 720) return maximum;
  if (w > 460) return std::min(2, maximum);
  return 1;
}

}  // namespace zelmor_app_catalog

namespace {

QString ctaName(ZelmorAppCta cta) {
  switch (cta) {
    case ZelmorAppCta::Install:
      return QStringLiteral("install");
    case ZelmorAppCta::LearnMore:
      return QStringLiteral("learnMore");
    case ZelmorAppCta::GetOnStore:
      return QStringLiteral("getOnStore");
    case ZelmorAppCta::OpenMarketplace:
      return QStringLiteral("openMarketplace");
  }
  return QStringLiteral("install");
}

QVariantList toRows(const QList<ZelmorAppEntry>& entries) {
  QVariantList list;
  for (const ZelmorAppEntry& e : entries) {
    list << QVariantMap{{QStringLiteral("id"), e.id},
                        {QStringLiteral("name"), e.name},
                        {QStringLiteral("tagline"), e.tagline},
                        {QStringLiteral("icon"), e.icon},
                        {QStringLiteral("asset"), e.asset},
                        {QStringLiteral("cta"), ctaName(e.ctaKindFor())},
                        {QStringLiteral("comingSoon"), e.comingSoon}};
  }
  return list;
}

}  // namespace

void ZelmorFamilyModel::setCurrentAppId(const QString& id) {
  if (m_current == id) return;
  m_current = id;
  emit changed();
}

QVariantList ZelmorFamilyModel::desktop() const {
  return toRows(zelmor_app_catalog::byFamily(ZelmorAppFamily::Desktop, m_current));
}
QVariantList ZelmorFamilyModel::mobile() const {
  return toRows(zelmor_app_catalog::byFamily(ZelmorAppFamily::Mobile, m_current));
}
QVariantList ZelmorFamilyModel::ide() const {
  return toRows(zelmor_app_catalog::byFamily(ZelmorAppFamily::Ide));
}

QVariantList ZelmorFamilyModel::gridLines(const QVariantList& rows, int columns) {
  QVariantList lines;
  const int n = std::max(1, columns);
  for (qsizetype i = 0; i < rows.size(); i += n) {
    QVariantList line = rows.mid(i, n);
    while (line.size() < n) line << QVariant();
    lines << QVariant(line);
  }
  return lines;
}

}  // namespace zt::kit
