#include "features/cleaner/models/junk_description.h"

#include <QHash>

#include "l10n/app_localizations.h"
#include "l10n/coded_text_mapping.h"

namespace zt::app::cleaner {
namespace {

using Render = QString (*)(const AppLocalizations&, const QStringList&);

struct Entry {
  const char16_t* code;
  int argumentCount;
  Render render;
};

// The codes in the order the scanners' families produce them; the count of each is the
// number of parameters of its catalogue key.
// clang-format off
const Entry kEntries[] = {
    {u"systemCache", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_systemCache(a[0]); }},
    {u"cache", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_cache(a[0]); }},
    {u"appCache", 2, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_appCache(a[0], a[1]); }},
    {u"browserCache", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_browserCache(a[0]); }},
    {u"toolCache", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_toolCache(a[0]); }},
    {u"xcodeDerivedData", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_xcodeDerivedData(); }},
    {u"xcodeArchives", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_xcodeArchives(); }},
    {u"xcodeArchive", 2, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_xcodeArchive(a[0], a[1]); }},
    {u"xcodeArchiveUnversioned", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_xcodeArchiveUnversioned(a[0]); }},
    {u"mavenRepositoryCache", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_mavenRepositoryCache(); }},
    {u"pnpmStore", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_pnpmStore(); }},
    {u"cargoRegistryCache", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_cargoRegistryCache(); }},
    {u"mailAppData", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_mailAppData(a[0]); }},
    {u"outlookCache", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_outlookCache(); }},
    {u"thunderbirdProfiles", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_thunderbirdProfiles(); }},
    {u"userLogs", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_userLogs(a[0]); }},
    {u"crashReports", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_crashReports(a[0]); }},
    {u"simulatorLogs", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_simulatorLogs(a[0]); }},
    {u"crashDumps", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_crashDumps(a[0]); }},
    {u"systemLogs", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_systemLogs(a[0]); }},
    {u"systemCrashReports", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_systemCrashReports(a[0]); }},
    {u"windowsLogs", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_windowsLogs(a[0]); }},
    {u"windowsTempLogs", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_windowsTempLogs(a[0]); }},
    {u"downloadFolder", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_downloadFolder(a[0]); }},
    {u"installer", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_installer(a[0]); }},
    {u"archive", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_archive(a[0]); }},
    {u"incompleteDownload", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_incompleteDownload(a[0]); }},
    {u"duplicateDownload", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_duplicateDownload(a[0]); }},
    {u"otherDownload", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_otherDownload(a[0]); }},
    {u"cloudCache", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_cloudCache(a[0]); }},
    {u"cloudLogs", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_cloudLogs(a[0]); }},
    {u"cloudSetupLogs", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_cloudSetupLogs(a[0]); }},
    {u"cloudContentCache", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_cloudContentCache(a[0]); }},
    {u"iosBackup", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_iosBackup(a[0]); }},
    {u"languagePack", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_languagePack(a[0]); }},
    {u"toolLogs", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_toolLogs(a[0]); }},
    {u"aiDebugLogs", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_aiDebugLogs(a[0]); }},
    {u"aiMcpLogs", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_aiMcpLogs(a[0]); }},
    {u"aiShellSnapshots", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_aiShellSnapshots(a[0]); }},
    {u"aiPasteCache", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_aiPasteCache(a[0]); }},
    {u"aiSessions", 2, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_aiSessions(a[0], a[1]); }},
    {u"claudeSessions", 2, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_claudeSessions(a[0], a[1]); }},
    {u"coworkVmBundle", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_coworkVmBundle(a[0]); }},
    {u"androidEmulator", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_androidEmulator(a[0]); }},
    {u"androidSnapshots", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_androidSnapshots(a[0]); }},
    {u"androidSystemImage", 3, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_androidSystemImage(a[0], a[1], a[2]); }},
    {u"adobeMediaCache", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_adobeMediaCache(); }},
    {u"afterEffectsDiskCache", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_afterEffectsDiskCache(a[0]); }},
    {u"photoshopTemp", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_photoshopTemp(a[0]); }},
    {u"lightroomPreviews", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_lightroomPreviews(a[0]); }},
    {u"creativeCloudLogs", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_creativeCloudLogs(a[0]); }},
    {u"resolveCache", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_resolveCache(); }},
    {u"unrealDerivedDataCache", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_unrealDerivedDataCache(); }},
    {u"unityPackageCache", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_unityPackageCache(); }},
    {u"unityGlobalCache", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_unityGlobalCache(); }},
    {u"blenderOldVersion", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_blenderOldVersion(a[0]); }},
    {u"corelDrawBackups", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_corelDrawBackups(a[0]); }},
    {u"finalCutRenderFiles", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_finalCutRenderFiles(a[0]); }},
    {u"cargoRegistrySources", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_cargoRegistrySources(); }},
    {u"cargoGitCheckouts", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_cargoGitCheckouts(); }},
    {u"goModuleCache", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_goModuleCache(); }},
    {u"goModuleCacheNoCli", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_goModuleCacheNoCli(); }},
    {u"goBuildCache", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_goBuildCache(); }},
    {u"nugetPackages", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_nugetPackages(); }},
    {u"testBrowsers", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_testBrowsers(a[0]); }},
    {u"cypressBinary", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_cypressBinary(); }},
    {u"condaPackageArchives", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_condaPackageArchives(a[0]); }},
    {u"vsCodeWorkspaceData", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_vsCodeWorkspaceData(); }},
    {u"gradleBuildCache", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_gradleBuildCache(); }},
    {u"iCloudEvictable", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_iCloudEvictable(); }},
    {u"eclipseLocalHistory", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_eclipseLocalHistory(a[0]); }},
    {u"netBeansOldUserDir", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_netBeansOldUserDir(a[0]); }},
    {u"aiModel", 2, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_aiModel(a[0], a[1]); }},
    {u"ollamaModelNoCli", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_ollamaModelNoCli(a[0]); }},
    {u"hfDataset", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_hfDataset(a[0]); }},
    {u"hfSpace", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_hfSpace(a[0]); }},
    {u"modelDownloadIncomplete", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_modelDownloadIncomplete(a[0]); }},
    {u"oldToolchain", 2, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_oldToolchain(a[0], a[1]); }},
    {u"oldToolchainPinned", 3, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_oldToolchainPinned(a[0], a[1], a[2]); }},
    {u"otherPlatformToolchain", 2, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_otherPlatformToolchain(a[0], a[1]); }},
    {u"gradleDistribution", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_gradleDistribution(a[0]); }},
    {u"gradleDaemonLogs", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_gradleDaemonLogs(a[0]); }},
    {u"jetbrainsOldVersion", 2, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_jetbrainsOldVersion(a[0], a[1]); }},
    {u"dockerContainer", 2, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_dockerContainer(a[0], a[1]); }},
    {u"dockerDanglingImage", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_dockerDanglingImage(a[0]); }},
    {u"dockerBuildCache", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_dockerBuildCache(); }},
    {u"dockerImage", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_dockerImage(a[0]); }},
    {u"dockerVolume", 2, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_dockerVolume(a[0], a[1]); }},
    {u"dockerVolumeUnused", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_dockerVolumeUnused(a[0]); }},
    {u"dockerNotRunning", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_dockerNotRunning(); }},
    {u"dockerNoAnswer", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_dockerNoAnswer(); }},
    {u"dockerRemote", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_dockerRemote(a[0]); }},
    {u"dockerDiskReclaims", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_dockerDiskReclaims(a[0]); }},
    {u"dockerDiskKeeps", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_dockerDiskKeeps(a[0]); }},
    {u"xcodeDeviceSupport", 2, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_xcodeDeviceSupport(a[0], a[1]); }},
    {u"simulatorsUnavailable", 1, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_simulatorsUnavailable(a[0]); }},
    {u"simulatorRuntimeUnused", 2, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_simulatorRuntimeUnused(a[0], a[1]); }},
    {u"simulatorRuntime", 3, [](const AppLocalizations& l, const QStringList& a) { return l.junkDesc_simulatorRuntime(a[0], a[1], a[2]); }},
    {u"xcodePreviews", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_xcodePreviews(); }},
    {u"xcodeDocumentationCache", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_xcodeDocumentationCache(); }},
    {u"simulatorCaches", 0, [](const AppLocalizations& l, const QStringList&) { return l.junkDesc_simulatorCaches(); }},
};
// clang-format on

const QHash<QString, int>& argumentCounts() {
  static const QHash<QString, int> counts = [] {
    QHash<QString, int> map;
    for (const Entry& entry : kEntries)
      map.insert(QString::fromUtf16(entry.code), entry.argumentCount);
    return map;
  }();
  return counts;
}

const QHash<QString, Render>& renderers() {
  static const QHash<QString, Render> map = [] {
    QHash<QString, Render> result;
    for (const Entry& entry : kEntries) result.insert(QString::fromUtf16(entry.code), entry.render);
    return result;
  }();
  return map;
}

}  // namespace

QString junkDescriptionText(const AppLocalizations& l10n, const QStringList& args,
                            const std::optional<QString>& code, const QString& fallback) {
  return zt::l10n::renderCodedText(
      fallback, code, args, argumentCounts(),
      [&l10n](const QString& known, const QStringList& given) -> std::optional<QString> {
        const Render render = renderers().value(known);
        if (render == nullptr) return std::nullopt;
        return render(l10n, given);
      });
}

const std::vector<JunkDescriptionCode>& junkDescriptionCodes() {
  static const std::vector<JunkDescriptionCode> codes = [] {
    std::vector<JunkDescriptionCode> list;
    for (const Entry& entry : kEntries)
      list.push_back({QString::fromUtf16(entry.code), entry.argumentCount});
    return list;
  }();
  return codes;
}

}  // namespace zt::app::cleaner
