#include "licenses/license_viewer_state.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

namespace zt::kit {

LicenseViewerState::LicenseViewerState(QObject* parent) : QObject(parent) {
  QPointer<LicenseViewerState> self(this);
  QTimer::singleShot(0, this, [self] {
    if (self && self->m_loading) self->loadFrom(LicenseRegistry::instance().entries());
  });
}

void LicenseViewerState::loadFrom(const QList<LicenseRegistryEntry>& registry) {
  m_entries = license_catalog::buildEntries(registry);
  m_loading = false;
  emit changed();
}

void LicenseViewerState::setQuery(const QString& query) {
  if (m_query == query) return;
  m_query = query;
  emit changed();
}

void LicenseViewerState::setFamily(const QString& family) {
  if (m_family == family) return;
  m_family = family;
  emit changed();
}

void LicenseViewerState::setSelectedPackage(const QString& name) {
  if (m_selected == name) return;
  m_selected = name;
  emit changed();
}

QVariantList LicenseViewerState::visibleEntries() const {
  QVariantList rows;
  for (const PackageLicense& e : license_catalog::visible(m_entries, m_query, m_family)) {
    rows << QVariantMap{{QStringLiteral("name"), e.name},
                        {QStringLiteral("licenseId"), e.licenseId}};
  }
  return rows;
}

const PackageLicense* LicenseViewerState::selectedEntry() const {
  if (m_selected.isEmpty()) return nullptr;
  for (const PackageLicense& e : m_entries) {
    if (e.name == m_selected) return &e;
  }
  return nullptr;
}

QString LicenseViewerState::selectedLicenseId() const {
  const PackageLicense* e = selectedEntry();
  return e ? e->licenseId : QString();
}

QVariantList LicenseViewerState::selectedParagraphs() const {
  QVariantList list;
  if (const PackageLicense* e = selectedEntry()) {
    for (const LicenseParagraph& p : e->paragraphs) {
      list << QVariantMap{{QStringLiteral("text"), p.text}, {QStringLiteral("indent"), p.indent}};
    }
  }
  return list;
}

QString LicenseViewerState::countBadgeText() const {
  const int n = totalCount();
  return n == 1 ? QStringLiteral("1 package") : QStringLiteral("%1 packages").arg(n);
}

QString LicenseViewerState::footerText() const {
  const qsizetype shown = license_catalog::visible(m_entries, m_query, m_family).size();
  if (shown == m_entries.size()) return QStringLiteral("%1 packages").arg(totalCount());
  return QStringLiteral("%1 of %2").arg(shown).arg(totalCount());
}

QString LicenseViewerState::noMatchText() const {
  if (!m_query.isEmpty()) return QStringLiteral("No packages match \"%1\"").arg(m_query);
  return QStringLiteral("No packages match this filter");
}

QString LicenseViewerState::paragraphCountText() const {
  const PackageLicense* e = selectedEntry();
  const qsizetype n = e ? e->paragraphs.size() : 0;
  return n == 1 ? QStringLiteral("1 paragraph") : QStringLiteral("%1 paragraphs").arg(n);
}

QString LicenseViewerState::poweredByText() const {
  const int n = totalCount();
  return QStringLiteral("%1 open-source %2 this app")
      .arg(n)
      .arg(n == 1 ? QStringLiteral("package powers") : QStringLiteral("packages power"));
}

QString LicenseViewerState::selectedPlainText() const {
  const PackageLicense* e = selectedEntry();
  return e ? license_catalog::renderPlain(e->paragraphs) : QString();
}

QString LicenseViewerState::copySelected() const {
  const PackageLicense* e = selectedEntry();
  if (!e) return {};
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(selectedPlainText());
  return QStringLiteral("Copied \"%1\" license to clipboard").arg(e->name);
}

}  // namespace zt::kit
