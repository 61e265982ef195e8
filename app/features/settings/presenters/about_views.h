#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::settings {

// The maker's web pages the About section and dialog link to.
inline const QString kWebsite = QStringLiteral("https://zelmortarvo.com");

// A link of the About section or dialog, named by `key`: a page of the maker's website
// ("website", "documentation", "support"), the open-source notices ("licenses") or a legal
// document ("privacyPolicy", "termsOfService", "eula").
struct AboutLink {
  Q_GADGET
  QML_VALUE_TYPE(aboutLink)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(int glyph MEMBER glyph)
  Q_PROPERTY(QString label MEMBER label)

 public:
  QString key;
  int glyph = 0;
  QString label;
  bool operator==(const AboutLink&) const = default;
};

// A feature chip of the About dialog.
struct AboutFeature {
  Q_GADGET
  QML_VALUE_TYPE(aboutFeature)
  Q_PROPERTY(int glyph MEMBER glyph)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString description MEMBER description)

 public:
  int glyph = 0;
  QString title;
  QString description;
  bool operator==(const AboutFeature&) const = default;
};

// The texts the kit's product-family entry and page are given.
struct FamilyLabels {
  Q_GADGET
  QML_VALUE_TYPE(familyLabels)
  Q_PROPERTY(QString pageTitle MEMBER pageTitle)
  Q_PROPERTY(QString familyTitle MEMBER familyTitle)
  Q_PROPERTY(QString subtitle MEMBER subtitle)
  Q_PROPERTY(QString back MEMBER back)
  Q_PROPERTY(QString desktopHeading MEMBER desktopHeading)
  Q_PROPERTY(QString mobileHeading MEMBER mobileHeading)
  Q_PROPERTY(QString ideHeading MEMBER ideHeading)
  Q_PROPERTY(QString install MEMBER install)
  Q_PROPERTY(QString learnMore MEMBER learnMore)
  Q_PROPERTY(QString getOnStore MEMBER getOnStore)
  Q_PROPERTY(QString openMarketplace MEMBER openMarketplace)
  Q_PROPERTY(QString comingSoon MEMBER comingSoon)
  Q_PROPERTY(QString ideCardTitle MEMBER ideCardTitle)
  Q_PROPERTY(QString ideCardDescription MEMBER ideCardDescription)
  Q_PROPERTY(QString promoTitle MEMBER promoTitle)
  Q_PROPERTY(QString promoSubtitle MEMBER promoSubtitle)

 public:
  QString pageTitle, familyTitle, subtitle, back, desktopHeading, mobileHeading, ideHeading,
      install, learnMore, getOnStore, openMarketplace, comingSoon, ideCardTitle, ideCardDescription,
      promoTitle, promoSubtitle;
  bool operator==(const FamilyLabels&) const = default;
};

// The About section of the settings page.
struct AboutSectionView {
  Q_GADGET
  QML_VALUE_TYPE(aboutSectionView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString productName MEMBER productName)
  Q_PROPERTY(QString versionLine MEMBER versionLine)
  Q_PROPERTY(QString technologyLine MEMBER technologyLine)
  Q_PROPERTY(QString openDialogLabel MEMBER openDialogLabel)
  // Website, open-source licences, privacy policy, terms of service.
  Q_PROPERTY(QList<zt::app::settings::AboutLink> links MEMBER links)
  Q_PROPERTY(zt::app::settings::FamilyLabels family MEMBER family)
  Q_PROPERTY(QString copyright MEMBER copyright)
  Q_PROPERTY(QString madeIn MEMBER madeIn)

 public:
  QString title;
  QString productName;
  QString versionLine;
  QString technologyLine;
  QString openDialogLabel;
  QList<AboutLink> links;
  FamilyLabels family;
  QString copyright;
  QString madeIn;
};

// The About dialog.
struct AboutDialogView {
  Q_GADGET
  QML_VALUE_TYPE(aboutDialogView)
  Q_PROPERTY(QString productName MEMBER productName)
  Q_PROPERTY(QString tagline MEMBER tagline)
  Q_PROPERTY(QString versionLine MEMBER versionLine)
  Q_PROPERTY(QString poweredBy MEMBER poweredBy)
  Q_PROPERTY(QString featuresHeading MEMBER featuresHeading)
  Q_PROPERTY(QList<zt::app::settings::AboutFeature> features MEMBER features)
  Q_PROPERTY(QString quickLinksHeading MEMBER quickLinksHeading)
  Q_PROPERTY(QList<zt::app::settings::AboutLink> quickLinks MEMBER quickLinks)
  Q_PROPERTY(QString legalHeading MEMBER legalHeading)
  Q_PROPERTY(QList<zt::app::settings::AboutLink> legalLinks MEMBER legalLinks)
  Q_PROPERTY(QString copyright MEMBER copyright)
  Q_PROPERTY(QString madeIn MEMBER madeIn)
  Q_PROPERTY(QString closeLabel MEMBER closeLabel)

 public:
  QString productName;
  QString tagline;
  QString versionLine;
  QString poweredBy;
  QString featuresHeading;
  QList<AboutFeature> features;
  QString quickLinksHeading;
  QList<AboutLink> quickLinks;
  QString legalHeading;
  QList<AboutLink> legalLinks;
  QString copyright;
  QString madeIn;
  QString closeLabel;
};

// The version line: the running version, "1.0.0" while none is known.
QString aboutVersionLine(const QString& version, const AppLocalizations& l10n);
AboutSectionView aboutSectionView(const QString& version, int year, const AppLocalizations& l10n);
AboutDialogView aboutDialogView(const QString& version, int year, const AppLocalizations& l10n);
// The address of a web link of the About section or dialog; empty for any other key.
QUrl aboutLinkAddress(const QString& key);
// Whether a link's key names a legal document.
bool isLegalDocumentLink(const QString& key);

}  // namespace zt::app::settings
