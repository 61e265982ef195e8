#include "features/security/models/privacy_service_label.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::security {

namespace {

using Name = std::function<QString(const AppLocalizations&)>;

const QString kTccPrefix = QStringLiteral("kTCCService");

const QHash<QString, Name>& names() {
  using L = AppLocalizations;
  static const QHash<QString, Name> table{
      {"kTCCServiceCamera", &L::securityTabs_permCamera},
      {"webcam", &L::securityTabs_permCamera},
      {"kTCCServiceMicrophone", &L::securityTabs_permMicrophone},
      {"microphone", &L::securityTabs_permMicrophone},
      {"kTCCServiceScreenCapture", &L::securityTabs_permScreenRecording},
      {"kTCCServiceAccessibility", &L::securityTabs_permAccessibility},
      {"kTCCServiceSystemPolicyAllFiles", &L::securityTabs_permFullDiskAccess},
      {"kTCCServiceSystemPolicyDesktopFolder", &L::securityTabs_permDesktopFolder},
      {"kTCCServiceSystemPolicyDocumentsFolder", &L::securityTabs_permDocumentsFolder},
      {"kTCCServiceSystemPolicyDownloadsFolder", &L::securityTabs_permDownloadsFolder},
      {"kTCCServiceSystemPolicyNetworkVolumes", &L::securityTabs_permNetworkVolumes},
      {"kTCCServiceSystemPolicyRemovableVolumes", &L::securityTabs_permRemovableVolumes},
      {"kTCCServiceAddressBook", &L::securityTabs_permContacts},
      {"contacts", &L::securityTabs_permContacts},
      {"kTCCServiceCalendar", &L::securityTabs_permCalendar},
      {"appointments", &L::securityTabs_permCalendar},
      {"kTCCServiceReminders", &L::securityTabs_permReminders},
      {"kTCCServicePhotos", &L::securityTabs_permPhotos},
      {"kTCCServiceMediaLibrary", &L::securityTabs_permMediaLibrary},
      {"kTCCServiceLocation", &L::securityTabs_permLocationServices},
      {"kTCCServicePostEvent", &L::securityTabs_permPostEvent},
      {"kTCCServiceListenEvent", &L::securityTabs_permInputMonitoring},
      {"kTCCServiceDeveloperTool", &L::securityTabs_permDeveloperTools},
      {"kTCCServiceAppleEvents", &L::securityTabs_permAutomation},
      {"kTCCServiceSpeechRecognition", &L::securityTabs_permSpeechRecognition},
      {"kTCCServiceSystemPolicySysAdminFiles", &L::securityTabs_permSysAdminFiles},
      {"kTCCServiceRemoteDesktop", &L::securityTabs_permRemoteDesktop},
      {"location", &L::securityTabs_permLocation},
      {"email", &L::securityTabs_permEmail},
      {"phoneCall", &L::securityTabs_permPhoneCalls},
      {"phoneCallHistory", &L::securityTabs_permCallHistory},
      {"userNotificationListener", &L::securityTabs_permNotifications},
      {"userAccountInformation", &L::securityTabs_permAccountInfo},
      {"documentsLibrary", &L::securityTabs_permDocuments},
      {"picturesLibrary", &L::securityTabs_permPictures},
      {"videosLibrary", &L::securityTabs_permVideos},
      {"musicLibrary", &L::securityTabs_permMusic},
      {"broadFileSystemAccess", &L::securityTabs_permFileSystem},
      {"radios", &L::securityTabs_permRadios},
      {"usb", &L::securityTabs_permUsbDevices},
      {"humanInterfaceDevice", &L::securityTabs_permInputDevices},
      {"appDiagnostics", &L::securityTabs_permAppDiagnostics},
      // The same word in every language.
      {"kTCCServiceBluetoothAlways", [](const L&) { return QStringLiteral("Bluetooth"); }},
      {"bluetooth", [](const L&) { return QStringLiteral("Bluetooth"); }},
      {"kTCCServiceEndpointSecurityClient",
       [](const L&) { return QStringLiteral("Endpoint Security"); }},
  };
  return table;
}

const QHash<QString, int>& icons() {
  namespace G = kit::ZmGlyph;
  static const QHash<QString, int> table{
      {"kTCCServiceCamera", G::Camera},
      {"webcam", G::Camera},
      {"kTCCServiceMicrophone", G::Mic},
      {"microphone", G::Mic},
      {"kTCCServiceScreenCapture", G::ScreenShare},
      {"kTCCServiceRemoteDesktop", G::ScreenShare},
      {"kTCCServiceAccessibility", G::Accessibility},
      {"kTCCServiceSystemPolicyAllFiles", G::HardDrive},
      {"kTCCServiceSystemPolicySysAdminFiles", G::HardDrive},
      {"broadFileSystemAccess", G::HardDrive},
      {"kTCCServiceSystemPolicyDesktopFolder", G::Monitor},
      {"kTCCServiceSystemPolicyDocumentsFolder", G::FileText},
      {"documentsLibrary", G::FileText},
      {"kTCCServiceSystemPolicyDownloadsFolder", G::Download},
      {"kTCCServiceSystemPolicyNetworkVolumes", G::Network},
      {"kTCCServiceSystemPolicyRemovableVolumes", G::Usb},
      {"usb", G::Usb},
      {"kTCCServiceAddressBook", G::Contact},
      {"contacts", G::Contact},
      {"kTCCServiceCalendar", G::CalendarDays},
      {"appointments", G::CalendarDays},
      {"kTCCServiceReminders", G::ListTodo},
      {"kTCCServicePhotos", G::Images},
      {"picturesLibrary", G::Images},
      {"kTCCServiceMediaLibrary", G::Music},
      {"musicLibrary", G::Music},
      {"kTCCServiceBluetoothAlways", G::Bluetooth},
      {"bluetooth", G::Bluetooth},
      {"kTCCServiceLocation", G::MapPin},
      {"location", G::MapPin},
      {"kTCCServicePostEvent", G::MousePointer},
      {"kTCCServiceListenEvent", G::Keyboard},
      {"humanInterfaceDevice", G::Keyboard},
      {"kTCCServiceDeveloperTool", G::Code},
      {"kTCCServiceAppleEvents", G::Bot},
      {"kTCCServiceSpeechRecognition", G::AudioLines},
      {"email", G::Mail},
      {"phoneCall", G::Phone},
      {"phoneCallHistory", G::PhoneCall},
      {"userNotificationListener", G::Bell},
      {"userAccountInformation", G::CircleUser},
      {"videosLibrary", G::Video},
      {"radios", G::Radio},
      {"appDiagnostics", G::Activity},
  };
  return table;
}

}  // namespace

std::optional<QString> privacyServiceName(const AppLocalizations& l, const QString& serviceId) {
  const auto found = names().constFind(serviceId);
  if (found == names().constEnd()) return std::nullopt;
  return (*found)(l);
}

int privacyServiceIcon(const QString& serviceId) {
  return icons().value(serviceId, kit::ZmGlyph::ShieldAlert);
}

QString readableServiceLabel(const QString& serviceId, const QString& label) {
  if (label != serviceId || !serviceId.startsWith(kTccPrefix) ||
      serviceId.size() == kTccPrefix.size()) {
    return label;
  }
  static const QRegularExpression wordBreak(QStringLiteral("(?<=[a-z0-9])(?=[A-Z])"));
  QString rest = serviceId.mid(kTccPrefix.size());
  return rest.replace(wordBreak, QStringLiteral(" ")).trimmed();
}

QString privacyServiceText(const AppLocalizations& l, const PrivacyPermissionData& service) {
  return privacyServiceName(l, service.service())
      .value_or(readableServiceLabel(service.service(), service.label()));
}

QList<PrivacyPermissionData> privacyDisplayOrder(const QList<PrivacyPermissionData>& permissions,
                                                 const AppLocalizations& l) {
  const bool allTcc = std::all_of(permissions.begin(), permissions.end(),
                                  [](const auto& p) { return p.service().startsWith(kTccPrefix); });
  if (permissions.isEmpty() || !allTcc) return permissions;
  QList<std::pair<QString, PrivacyPermissionData>> keyed;
  for (const PrivacyPermissionData& p : permissions) {
    keyed.append({privacySortKey(privacyServiceText(l, p)), p});
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QList<PrivacyPermissionData> ordered;
  for (const auto& entry : keyed) ordered.append(entry.second);
  return ordered;
}

QString privacySortKey(const QString& text) {
  static const QHash<QChar, QString> plain = [] {
    QHash<QChar, QString> map;
    const auto add = [&map](const QString& from, const QString& to) {
      for (QChar c : from) map.insert(c, to);
    };
    add(QStringLiteral("àáâãäå"), QStringLiteral("a"));
    add(QStringLiteral("ç"), QStringLiteral("c"));
    add(QStringLiteral("èéêë"), QStringLiteral("e"));
    add(QStringLiteral("ìíîï"), QStringLiteral("i"));
    add(QStringLiteral("ñ"), QStringLiteral("n"));
    add(QStringLiteral("òóôõö"), QStringLiteral("o"));
    add(QStringLiteral("ùúûü"), QStringLiteral("u"));
    add(QStringLiteral("ýÿ"), QStringLiteral("y"));
    add(QStringLiteral("ß"), QStringLiteral("ss"));
    add(QStringLiteral("æ"), QStringLiteral("ae"));
    add(QStringLiteral("œ"), QStringLiteral("oe"));
    return map;
  }();
  QString key;
  for (QChar c : text.toLower()) key += plain.value(c, QString(c));
  return key;
}

}  // namespace zt::app::security
