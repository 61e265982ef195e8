#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace zt::kit {

enum class ZelmorAppFamily { Desktop, Mobile, Ide };
enum class ZelmorAppCta { Install, LearnMore, GetOnStore, OpenMarketplace };

struct ZelmorAppEntry {
  QString id;
  QString name;
  QString tagline;
  ZelmorAppFamily family;
  int icon;       // icon-font code point, the mark when there is no picture
  QString asset;  // vector picture under the kit's family assets, or empty
  QColor colour;
  QString productPage;
  ZelmorAppCta cta;
  bool comingSoon = false;

  // The action shown on this platform: store links read as install.
  ZelmorAppCta ctaKindFor() const {
    return cta == ZelmorAppCta::GetOnStore ? ZelmorAppCta::Install : cta;
  }
  // Every product is installed from the maker's download page on this platform.
  static QString installUrlFor() { return QStringLiteral("https://zelmor.app/downloads"); }
};

namespace zelmor_app_catalog {
const QList<ZelmorAppEntry>& rows();
QList<ZelmorAppEntry> byFamily(ZelmorAppFamily family, const QString& exclude = QString());
// Columns of a product grid: the maximum above 720 px, 2 above 460 px, else 1.
int columnsFor(double width, int maximum);
}  // namespace zelmor_app_catalog

// The catalogue as the family page reads it.
class ZelmorFamilyModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // Id of the running application, left out of the desktop and mobile rows.
  Q_PROPERTY(QString currentAppId READ currentAppId WRITE setCurrentAppId NOTIFY changed)
  // Rows: {id, name, tagline, icon, asset, cta ("install", "learnMore", "openMarketplace"),
  // comingSoon}.
  Q_PROPERTY(QVariantList desktop READ desktop NOTIFY changed)
  Q_PROPERTY(QVariantList mobile READ mobile NOTIFY changed)
  Q_PROPERTY(QVariantList ide READ ide NOTIFY changed)
  Q_PROPERTY(QString installUrl READ installUrl CONSTANT)

 public:
  using QObject::QObject;
  QString currentAppId() const { return m_current; }
  void setCurrentAppId(const QString& id);
  QVariantList desktop() const;
  QVariantList mobile() const;
  QVariantList ide() const;
  QString installUrl() const { return ZelmorAppEntry::installUrlFor(); }
  // Rows in lines of `columns`, the last line padded with empty cells.
  static QVariantList gridLines(const QVariantList& rows, int columns);

 signals:
  void changed();

 private:
  QString m_current = QStringLiteral("ZELMOR_TARVO");
};

// Grid arithmetic of the family page for QML.
class FamilyLayout : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  Q_INVOKABLE static int columnsFor(double width, int maximum) {
    return zelmor_app_catalog::columnsFor(width, maximum);
  }
  Q_INVOKABLE static QVariantList gridLines(const QVariantList& rows, int columns) {
    return ZelmorFamilyModel::gridLines(rows, columns);
  }
};

}  // namespace zt::kit
