#include "features/settings/presenters/about_views.h"

#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::settings {
namespace {

const QString kProductName = QStringLiteral("Zelmor Tarvo");

QString copyrightLine(int year, const AppLocalizations& l10n) {
  return QStringLiteral("© ") + l10n.about_copyright(QString::number(year));
}

FamilyLabels familyLabels(const AppLocalizations& l10n) {
  FamilyLabels labels;
  labels.pageTitle = l10n.aboutDiscoverFamilyPageTitle();
  labels.familyTitle = l10n.aboutDiscoverFamilyTitle();
  labels.subtitle = l10n.aboutDiscoverFamilySubtitle();
  labels.back = l10n.common_back();
  labels.desktopHeading = l10n.aboutDiscoverFamilyDesktop();
  labels.mobileHeading = l10n.aboutDiscoverFamilyMobile();
  labels.ideHeading = l10n.aboutDiscoverFamilyIdePlugins();
  labels.install = l10n.aboutDiscoverFamilyCtaInstall();
  labels.learnMore = l10n.aboutDiscoverFamilyCtaLearnMore();
  labels.getOnStore = l10n.aboutDiscoverFamilyCtaGetOnStore();
  labels.openMarketplace = l10n.aboutDiscoverFamilyCtaOpenMarketplace();
  labels.comingSoon = l10n.aboutDiscoverFamilyCtaComingSoon();
  labels.ideCardTitle = l10n.aboutDiscoverFamilyIdeCardTitle();
  labels.ideCardDescription = l10n.aboutDiscoverFamilyIdeCardDesc();
  labels.promoTitle = l10n.aboutDiscoverFamilyPromoTitle();
  labels.promoSubtitle = l10n.aboutDiscoverFamilyPromoSubtitle();
  return labels;
}

}  // namespace

QString aboutVersionLine(const QString& version, const AppLocalizations& l10n) {
  return l10n.settings_aboutVersion(version.isEmpty() ? QStringLiteral("1.0.0") : version);
}

AboutSectionView aboutSectionView(const QString& version, int year, const AppLocalizations& l10n) {
  AboutSectionView view;
  view.title = l10n.settings_about();
  view.productName = kProductName;
  view.versionLine = aboutVersionLine(version, l10n);
  view.technologyLine = l10n.about_poweredByDetail();
  view.openDialogLabel = l10n.about_openDialog();
  view.links = {
      {QStringLiteral("website"), kit::ZmGlyph::Globe, l10n.settings_website()},
      {QStringLiteral("licenses"), kit::ZmGlyph::Scale, l10n.settings_openSourceLicenses()},
      {QStringLiteral("privacyPolicy"), kit::ZmGlyph::ShieldCheck, l10n.settings_privacyPolicy()},
      {QStringLiteral("termsOfService"), kit::ZmGlyph::ScrollText, l10n.settings_termsOfService()},
  };
  view.family = familyLabels(l10n);
  view.copyright = copyrightLine(year, l10n);
  view.madeIn = l10n.about_madeIn();
  return view;
}

AboutDialogView aboutDialogView(const QString& version, int year, const AppLocalizations& l10n) {
  AboutDialogView view;
  view.productName = kProductName;
  view.tagline = l10n.about_tagline();
  view.versionLine = aboutVersionLine(version, l10n);
  view.poweredBy = l10n.about_poweredBy();
  view.featuresHeading = l10n.about_keyFeatures();
  view.features = {
      {kit::ZmGlyph::Sparkles, l10n.cleaner_title(), l10n.about_featureCleanerDesc()},
      {kit::ZmGlyph::ShieldCheck, l10n.about_featureSecurity(), l10n.about_featureSecurityDesc()},
      {kit::ZmGlyph::Activity, l10n.monitor_title(), l10n.about_featureMonitorDesc()},
      {kit::ZmGlyph::Wrench, l10n.about_featureTools(), l10n.about_featureToolsDesc()},
  };
  view.quickLinksHeading = l10n.about_quickLinks();
  view.quickLinks = {
      {QStringLiteral("website"), kit::ZmGlyph::Globe, l10n.settings_website()},
      {QStringLiteral("documentation"), kit::ZmGlyph::BookOpen, l10n.about_documentation()},
      {QStringLiteral("support"), kit::ZmGlyph::LifeBuoy, l10n.about_support()},
  };
  view.legalHeading = l10n.about_legal();
  view.legalLinks = {
      {QStringLiteral("privacyPolicy"), kit::ZmGlyph::ShieldCheck, l10n.settings_privacyPolicy()},
      {QStringLiteral("termsOfService"), kit::ZmGlyph::ScrollText, l10n.settings_termsOfService()},
      {QStringLiteral("eula"), kit::ZmGlyph::FileText, l10n.about_eula()},
  };
  view.copyright = copyrightLine(year, l10n);
  view.madeIn = l10n.about_madeIn();
  view.closeLabel = l10n.common_close();
  return view;
}

QUrl aboutLinkAddress(const QString& key) {
  if (key == QLatin1String("website")) return QUrl(kWebsite);
  if (key == QLatin1String("documentation")) return QUrl(kWebsite + QStringLiteral("/tarvo/docs"));
  if (key == QLatin1String("support")) return QUrl(kWebsite + QStringLiteral("/support"));
  return QUrl();
}

bool isLegalDocumentLink(const QString& key) {
  return key == QLatin1String("privacyPolicy") || key == QLatin1String("termsOfService") ||
         key == QLatin1String("eula");
}

}  // namespace zt::app::settings
