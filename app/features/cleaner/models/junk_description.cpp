#include "features/cleaner/models/junk_description.h"

#include <QHash>
#include <utility>

#include "l10n/app_localizations.h"
#include "l10n/coded_text_mapping.h"

namespace zt::app::cleaner {
namespace {

using L = AppLocalizations;
using Render = QString (*)(const AppLocalizations&, const QStringList&);

struct Entry {
  const char16_t* code;
  int argumentCount;
  Render render;
};

// The number of text arguments a catalogue accessor takes.
template <typename... Args>
constexpr int arity(QString (L::*)(Args...) const) {
  return sizeof...(Args);
}

template <auto accessor, std::size_t... i>
QString callWith(const AppLocalizations& l10n, [[maybe_unused]] const QStringList& args,
                 std::index_sequence<i...>) {
  return (l10n.*accessor)(args[i]...);
}

// The accessor's text with the first arguments of the list, as many as it takes.
template <auto accessor>
QString render(const AppLocalizations& l10n, const QStringList& args) {
  return callWith<accessor>(l10n, args, std::make_index_sequence<arity(accessor)>());
}

// A code with its catalogue accessor; the accessor's parameters give the argument count.
template <auto accessor>
constexpr Entry entry(const char16_t* code) {
  return {code, arity(accessor), &render<accessor>};
}

// The codes in the order the scanners' families produce them.
const Entry kEntries[] = {
    entry<&L::junkDesc_systemCache>(u"systemCache"),
    entry<&L::junkDesc_cache>(u"cache"),
    entry<&L::junkDesc_appCache>(u"appCache"),
    entry<&L::junkDesc_browserCache>(u"browserCache"),
    entry<&L::junkDesc_toolCache>(u"toolCache"),
    entry<&L::junkDesc_xcodeDerivedData>(u"xcodeDerivedData"),
    entry<&L::junkDesc_xcodeArchives>(u"xcodeArchives"),
    entry<&L::junkDesc_xcodeArchive>(u"xcodeArchive"),
    entry<&L::junkDesc_xcodeArchiveUnversioned>(u"xcodeArchiveUnversioned"),
    entry<&L::junkDesc_mavenRepositoryCache>(u"mavenRepositoryCache"),
    entry<&L::junkDesc_pnpmStore>(u"pnpmStore"),
    entry<&L::junkDesc_cargoRegistryCache>(u"cargoRegistryCache"),
    entry<&L::junkDesc_mailAppData>(u"mailAppData"),
    entry<&L::junkDesc_outlookCache>(u"outlookCache"),
    entry<&L::junkDesc_thunderbirdProfiles>(u"thunderbirdProfiles"),
    entry<&L::junkDesc_userLogs>(u"userLogs"),
    entry<&L::junkDesc_crashReports>(u"crashReports"),
    entry<&L::junkDesc_simulatorLogs>(u"simulatorLogs"),
    entry<&L::junkDesc_crashDumps>(u"crashDumps"),
    entry<&L::junkDesc_systemLogs>(u"systemLogs"),
    entry<&L::junkDesc_systemCrashReports>(u"systemCrashReports"),
    entry<&L::junkDesc_windowsLogs>(u"windowsLogs"),
    entry<&L::junkDesc_windowsTempLogs>(u"windowsTempLogs"),
    entry<&L::junkDesc_downloadFolder>(u"downloadFolder"),
    entry<&L::junkDesc_installer>(u"installer"),
    entry<&L::junkDesc_archive>(u"archive"),
    entry<&L::junkDesc_incompleteDownload>(u"incompleteDownload"),
    entry<&L::junkDesc_duplicateDownload>(u"duplicateDownload"),
    entry<&L::junkDesc_otherDownload>(u"otherDownload"),
    entry<&L::junkDesc_cloudCache>(u"cloudCache"),
    entry<&L::junkDesc_cloudLogs>(u"cloudLogs"),
    entry<&L::junkDesc_cloudSetupLogs>(u"cloudSetupLogs"),
    entry<&L::junkDesc_cloudContentCache>(u"cloudContentCache"),
    entry<&L::junkDesc_iosBackup>(u"iosBackup"),
    entry<&L::junkDesc_languagePack>(u"languagePack"),
    entry<&L::junkDesc_toolLogs>(u"toolLogs"),
    entry<&L::junkDesc_aiDebugLogs>(u"aiDebugLogs"),
    entry<&L::junkDesc_aiMcpLogs>(u"aiMcpLogs"),
    entry<&L::junkDesc_aiShellSnapshots>(u"aiShellSnapshots"),
    entry<&L::junkDesc_aiPasteCache>(u"aiPasteCache"),
    entry<&L::junkDesc_aiSessions>(u"aiSessions"),
    entry<&L::junkDesc_claudeSessions>(u"claudeSessions"),
    entry<&L::junkDesc_coworkVmBundle>(u"coworkVmBundle"),
    entry<&L::junkDesc_androidEmulator>(u"androidEmulator"),
    entry<&L::junkDesc_androidSnapshots>(u"androidSnapshots"),
    entry<&L::junkDesc_androidSystemImage>(u"androidSystemImage"),
    entry<&L::junkDesc_adobeMediaCache>(u"adobeMediaCache"),
    entry<&L::junkDesc_afterEffectsDiskCache>(u"afterEffectsDiskCache"),
    entry<&L::junkDesc_photoshopTemp>(u"photoshopTemp"),
    entry<&L::junkDesc_lightroomPreviews>(u"lightroomPreviews"),
    entry<&L::junkDesc_creativeCloudLogs>(u"creativeCloudLogs"),
    entry<&L::junkDesc_resolveCache>(u"resolveCache"),
    entry<&L::junkDesc_unrealDerivedDataCache>(u"unrealDerivedDataCache"),
    entry<&L::junkDesc_unityPackageCache>(u"unityPackageCache"),
    entry<&L::junkDesc_unityGlobalCache>(u"unityGlobalCache"),
    entry<&L::junkDesc_blenderOldVersion>(u"blenderOldVersion"),
    entry<&L::junkDesc_corelDrawBackups>(u"corelDrawBackups"),
    entry<&L::junkDesc_finalCutRenderFiles>(u"finalCutRenderFiles"),
    entry<&L::junkDesc_cargoRegistrySources>(u"cargoRegistrySources"),
    entry<&L::junkDesc_cargoGitCheckouts>(u"cargoGitCheckouts"),
    entry<&L::junkDesc_goModuleCache>(u"goModuleCache"),
    entry<&L::junkDesc_goModuleCacheNoCli>(u"goModuleCacheNoCli"),
    entry<&L::junkDesc_goBuildCache>(u"goBuildCache"),
    entry<&L::junkDesc_nugetPackages>(u"nugetPackages"),
    entry<&L::junkDesc_testBrowsers>(u"testBrowsers"),
    entry<&L::junkDesc_cypressBinary>(u"cypressBinary"),
    entry<&L::junkDesc_condaPackageArchives>(u"condaPackageArchives"),
    entry<&L::junkDesc_vsCodeWorkspaceData>(u"vsCodeWorkspaceData"),
    entry<&L::junkDesc_gradleBuildCache>(u"gradleBuildCache"),
    entry<&L::junkDesc_iCloudEvictable>(u"iCloudEvictable"),
    entry<&L::junkDesc_eclipseLocalHistory>(u"eclipseLocalHistory"),
    entry<&L::junkDesc_netBeansOldUserDir>(u"netBeansOldUserDir"),
    entry<&L::junkDesc_aiModel>(u"aiModel"),
    entry<&L::junkDesc_ollamaModelNoCli>(u"ollamaModelNoCli"),
    entry<&L::junkDesc_hfDataset>(u"hfDataset"),
    entry<&L::junkDesc_hfSpace>(u"hfSpace"),
    entry<&L::junkDesc_modelDownloadIncomplete>(u"modelDownloadIncomplete"),
    entry<&L::junkDesc_oldToolchain>(u"oldToolchain"),
    entry<&L::junkDesc_oldToolchainPinned>(u"oldToolchainPinned"),
    entry<&L::junkDesc_otherPlatformToolchain>(u"otherPlatformToolchain"),
    entry<&L::junkDesc_gradleDistribution>(u"gradleDistribution"),
    entry<&L::junkDesc_gradleDaemonLogs>(u"gradleDaemonLogs"),
    entry<&L::junkDesc_jetbrainsOldVersion>(u"jetbrainsOldVersion"),
    entry<&L::junkDesc_dockerContainer>(u"dockerContainer"),
    entry<&L::junkDesc_dockerDanglingImage>(u"dockerDanglingImage"),
    entry<&L::junkDesc_dockerBuildCache>(u"dockerBuildCache"),
    entry<&L::junkDesc_dockerImage>(u"dockerImage"),
    entry<&L::junkDesc_dockerVolume>(u"dockerVolume"),
    entry<&L::junkDesc_dockerVolumeUnused>(u"dockerVolumeUnused"),
    entry<&L::junkDesc_dockerNotRunning>(u"dockerNotRunning"),
    entry<&L::junkDesc_dockerNoAnswer>(u"dockerNoAnswer"),
    entry<&L::junkDesc_dockerRemote>(u"dockerRemote"),
    entry<&L::junkDesc_dockerDiskReclaims>(u"dockerDiskReclaims"),
    entry<&L::junkDesc_dockerDiskKeeps>(u"dockerDiskKeeps"),
    entry<&L::junkDesc_xcodeDeviceSupport>(u"xcodeDeviceSupport"),
    entry<&L::junkDesc_simulatorsUnavailable>(u"simulatorsUnavailable"),
    entry<&L::junkDesc_simulatorRuntimeUnused>(u"simulatorRuntimeUnused"),
    entry<&L::junkDesc_simulatorRuntime>(u"simulatorRuntime"),
    entry<&L::junkDesc_xcodePreviews>(u"xcodePreviews"),
    entry<&L::junkDesc_xcodeDocumentationCache>(u"xcodeDocumentationCache"),
    entry<&L::junkDesc_simulatorCaches>(u"simulatorCaches"),
    // Notes of the interface's own: the folders of running browsers left out of a category.
    entry<&L::junkDesc_browsersOpen>(u"browsersOpen"),
    entry<&L::junkDesc_browsersUnknown>(u"browsersUnknown"),
};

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
