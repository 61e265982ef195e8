#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantList>

#include "licenses/license_catalog.h"

namespace zt::kit {

// State of the open-source licence page: the sorted packages read from the registry, the
// query, the licence family, the selected package, and every text the page shows.
class LicenseViewerState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool loading READ loading NOTIFY changed)
  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
  Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY changed)
  Q_PROPERTY(QString selectedPackage READ selectedPackage WRITE setSelectedPackage NOTIFY changed)
  Q_PROPERTY(QStringList families READ families CONSTANT)
  // Rows of the list: {name, licenseId}.
  Q_PROPERTY(QVariantList visibleEntries READ visibleEntries NOTIFY changed)
  Q_PROPERTY(int totalCount READ totalCount NOTIFY changed)
  // The selected entry (over all entries, not only the visible ones).
  Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
  Q_PROPERTY(QString selectedLicenseId READ selectedLicenseId NOTIFY changed)
  // Paragraphs of the selected notice: {text, indent}.
  Q_PROPERTY(QVariantList selectedParagraphs READ selectedParagraphs NOTIFY changed)
  Q_PROPERTY(QString countBadgeText READ countBadgeText NOTIFY changed)
  Q_PROPERTY(QString footerText READ footerText NOTIFY changed)
  Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY changed)
  Q_PROPERTY(QString paragraphCountText READ paragraphCountText NOTIFY changed)
  Q_PROPERTY(QString poweredByText READ poweredByText NOTIFY changed)

 public:
  explicit LicenseViewerState(QObject* parent = nullptr);

  // Reads the registry (now, instead of on the next turn of the event loop).
  void loadFrom(const QList<LicenseRegistryEntry>& registry);
  static bool isWide(double width) { return width >= 600; }
  Q_INVOKABLE bool wideLayout(double width) const { return isWide(width); }

  bool loading() const { return m_loading; }
  QString query() const { return m_query; }
  void setQuery(const QString& query);
  QString family() const { return m_family; }
  void setFamily(const QString& family);
  QString selectedPackage() const { return m_selected; }
  void setSelectedPackage(const QString& name);
  QStringList families() const { return license_catalog::kFamilies; }
  QVariantList visibleEntries() const;
  int totalCount() const { return static_cast<int>(m_entries.size()); }
  bool hasSelection() const { return selectedEntry() != nullptr; }
  QString selectedLicenseId() const;
  QVariantList selectedParagraphs() const;
  QString countBadgeText() const;
  QString footerText() const;
  QString noMatchText() const;
  QString paragraphCountText() const;
  QString poweredByText() const;

  // The selected notice as plain text (what the copy button puts on the clipboard).
  Q_INVOKABLE QString selectedPlainText() const;
  // Copies it and answers the confirmation text, or nothing without a selection.
  Q_INVOKABLE QString copySelected() const;

 signals:
  void changed();

 private:
  const PackageLicense* selectedEntry() const;

  QList<PackageLicense> m_entries;
  QString m_query;
  QString m_family = QStringLiteral("All");
  QString m_selected;
  bool m_loading = true;
};

}  // namespace zt::kit
