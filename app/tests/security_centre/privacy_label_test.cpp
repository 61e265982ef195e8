#include <gtest/gtest.h>

#include "features/security/models/privacy_service_label.h"
#include "l10n/app_localizations.h"
#include "security_centre/held_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::security {
namespace {

PrivacyPermissionData service(const QString& id, const QString& label = {}) {
  return PrivacyPermissionData(id, label.isEmpty() ? id : label, {});
}

QStringList ids(const QList<PrivacyPermissionData>& list) {
  QStringList out;
  for (const auto& p : list) out << p.service();
  return out;
}

TEST(PrivacyLabels, NamesIconsAndReadableFallbacks) {
  struct Case {
    const char* id;
    const char* label;
    const char* shown;
    int icon;
  };
  const Case cases[] = {
      {"kTCCServiceCamera", "kTCCServiceCamera", "Camera", kit::ZmGlyph::Camera},
      {"webcam", "webcam", "Camera", kit::ZmGlyph::Camera},
      {"kTCCServiceBluetoothAlways", "x", "Bluetooth", kit::ZmGlyph::Bluetooth},
      {"kTCCServiceEndpointSecurityClient", "x", "Endpoint Security", kit::ZmGlyph::ShieldAlert},
      {"kTCCServiceFooBar", "kTCCServiceFooBar", "Foo Bar", kit::ZmGlyph::ShieldAlert},
      {"kTCCServiceFileProviderDomain", "kTCCServiceFileProviderDomain", "File Provider Domain",
       kit::ZmGlyph::ShieldAlert},
      {"kTCCServiceFooBar", "Foo bar from the core", "Foo bar from the core",
       kit::ZmGlyph::ShieldAlert},
      {"kTCCService", "kTCCService", "kTCCService", kit::ZmGlyph::ShieldAlert},
      {"KTCCSERVICECAMERA", "KTCCSERVICECAMERA", "KTCCSERVICECAMERA", kit::ZmGlyph::ShieldAlert},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(privacyServiceText(english(), service(c.id, c.label)), c.shown) << c.id;
    EXPECT_EQ(privacyServiceIcon(c.id), c.icon) << c.id;
  }
}

TEST(PrivacyLabels, MacServicesSortByShownNameOthersKeepTheCoresOrder) {
  const QList<PrivacyPermissionData> mac{service("kTCCServiceMicrophone"),
                                         service("kTCCServiceCamera"),
                                         service("kTCCServiceAccessibility")};
  EXPECT_EQ(
      ids(privacyDisplayOrder(mac, english())),
      (QStringList{"kTCCServiceAccessibility", "kTCCServiceCamera", "kTCCServiceMicrophone"}));
  QList<PrivacyPermissionData> mixed = mac;
  mixed.append(service("webcam"));
  EXPECT_EQ(ids(privacyDisplayOrder(mixed, english())), ids(mixed));
  EXPECT_TRUE(privacyDisplayOrder({}, english()).isEmpty());
}

TEST(PrivacyLabels, SortKeysFoldAccentsAndSharpS) {
  EXPECT_EQ(privacySortKey(QStringLiteral("Écran")), QStringLiteral("ecran"));
  EXPECT_EQ(privacySortKey(QStringLiteral("Straße")), QStringLiteral("strasse"));
  EXPECT_EQ(privacySortKey(QStringLiteral("Œuvre Æ")), QStringLiteral("oeuvre ae"));
  EXPECT_LT(privacySortKey(QStringLiteral("Écran")), privacySortKey(QStringLiteral("Fotos")));
  EXPECT_LT(privacySortKey(QStringLiteral("Stras")), privacySortKey(QStringLiteral("Straße")));
}

}  // namespace
}  // namespace zt::app::security
