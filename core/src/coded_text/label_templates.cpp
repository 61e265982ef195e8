#include <array>

#include "coded_text/coded_text.h"

namespace zt::coded_text {
namespace {

constexpr std::array<CodedTemplate, 96> kLabelTemplates{{
    {"systemCache", "System cache: {0}"},
    {"cache", "Cache: {0}"},
    {"appCache", "{0} ({1})"},
    {"browserCache", "{0} cache"},
    {"toolCache", "{0} cache"},
    {"xcodeDerivedData", "Xcode derived data"},
    {"xcodeArchives", "Xcode archives"},
    {"xcodeArchive", "Xcode archive: {0} {1}"},
    {"xcodeArchiveUnversioned", "Xcode archive: {0}"},
    {"mavenRepositoryCache", "Maven repository cache"},
    {"pnpmStore", "pnpm store"},
    {"cargoRegistryCache", "Cargo registry cache"},
    {"cargoRegistrySources", "Cargo registry sources"},
    {"cargoGitCheckouts", "Cargo git checkouts"},
    {"goModuleCache", "Go module cache"},
    {"goModuleCacheNoCli", "Go module cache (removing it needs the go command)"},
    {"goBuildCache", "Go build cache"},
    {"nugetPackages", "NuGet packages (every .NET restore reads them)"},
    {"testBrowsers", "{0} browsers (downloaded again by its install command)"},
    {"cypressBinary", "Cypress app (downloaded again by its install command)"},
    {"condaPackageArchives", "conda package archives: {0}"},
    {"mailAppData", "Mail.app data ({0})"},
    {"outlookCache", "Outlook cache"},
    {"thunderbirdProfiles", "Thunderbird profiles"},
    {"userLogs", "User logs: {0}"},
    {"crashReports", "Crash reports: {0}"},
    {"simulatorLogs", "Simulator logs: {0}"},
    {"crashDumps", "Crash dumps: {0}"},
    {"systemLogs", "System logs: {0}"},
    {"systemCrashReports", "System crash reports: {0}"},
    {"windowsLogs", "Windows logs: {0}"},
    {"windowsTempLogs", "Windows temp logs: {0}"},
    {"downloadFolder", "Folder: {0}"},
    {"installer", "Installer: {0}"},
    {"archive", "Archive: {0}"},
    {"incompleteDownload", "Incomplete download: {0}"},
    {"duplicateDownload", "Duplicate download: {0}"},
    {"otherDownload", "Download: {0}"},
    {"cloudCache", "{0} cache"},
    {"cloudLogs", "{0} logs"},
    {"cloudSetupLogs", "{0} setup logs"},
    {"cloudContentCache", "{0} content cache"},
    {"iosBackup", "iOS device backup: {0}"},
    {"languagePack", "Language pack: {0}"},
    {"toolLogs", "{0} logs"},
    {"aiDebugLogs", "{0} debug logs"},
    {"aiMcpLogs", "{0} MCP logs"},
    {"aiShellSnapshots", "{0} shell snapshots"},
    {"aiPasteCache", "{0} paste cache"},
    {"aiSessions", "{0} sessions: {1}"},
    {"claudeSessions", "Claude Code sessions: {0} (Claude Code removes them after {1} days)"},
    {"coworkVmBundle", "Claude Cowork virtual machine: {0}"},
    {"androidEmulator", "Android emulator: {0}"},
    {"androidSnapshots", "Quick Boot snapshots: {0}"},
    {"androidSystemImage", "Android system image: {0} ({1}, {2})"},
    {"aiModel", "{0} model: {1}"},
    {"ollamaModelNoCli", "Ollama model: {0} (removing it needs the ollama command)"},
    {"hfDataset", "Hugging Face dataset: {0}"},
    {"hfSpace", "Hugging Face space: {0}"},
    {"modelDownloadIncomplete", "{0} incomplete download"},
    {"adobeMediaCache", "Adobe media cache"},
    {"afterEffectsDiskCache", "After Effects disk cache: {0}"},
    {"photoshopTemp", "Photoshop temp file: {0}"},
    {"lightroomPreviews", "Lightroom Classic previews: {0}"},
    {"creativeCloudLogs", "Creative Cloud logs: {0}"},
    {"oldToolchain", "{0} {1} (not the active version)"},
    {"oldToolchainPinned", "{0} {1} (not the active version; pinned by {2})"},
    {"otherPlatformToolchain", "{0} {1} (for another platform)"},
    {"gradleDistribution", "Gradle wrapper distribution: {0}"},
    {"gradleDaemonLogs", "Gradle {0} daemon logs"},
    {"jetbrainsOldVersion", "{0} settings and plugins ({1} has run since)"},
    {"resolveCache",
     "DaVinci Resolve render cache (its default folder; a project can set another)"},
    {"unrealDerivedDataCache", "Unreal Engine derived data cache"},
    {"unityPackageCache", "Unity Package Manager cache"},
    {"unityGlobalCache", "Unity global cache"},
    {"blenderOldVersion", "Blender {0} settings and add-ons (this version is no longer installed)"},
    {"corelDrawBackups",
     "CorelDRAW backups (Backup_of_*.cdr) beside your drawings in {0}. Tarvo does not remove "
     "them: delete the ones you no longer need in File Explorer."},
    {"finalCutRenderFiles",
     "Final Cut Pro render files in the library {0}. Tarvo does not remove them: in Final Cut "
     "Pro, select the library and choose File > Delete Generated Library Files."},
    {"dockerContainer", "Stopped Docker container: {0} ({1})"},
    {"dockerDanglingImage", "Dangling Docker image: {0}"},
    {"dockerBuildCache", "Docker build cache"},
    {"dockerImage", "Unused Docker image: {0}"},
    {"dockerVolume", "Docker volume: {0} (last used by {1})"},
    {"dockerVolumeUnused", "Docker volume: {0} (no container uses it)"},
    {"dockerNotRunning",
     "Docker is not running, so its images, containers, build cache and volumes are not "
     "listed. Start Docker, then scan again."},
    {"dockerNoAnswer", "Docker did not say what it stores, so none of it is listed. Scan again."},
    {"dockerRemote", "Docker is connected to {0}, not this computer, so nothing of it is listed."},
    {"dockerDiskReclaims",
     "Docker's virtual disk: {0}. The space Docker frees goes back to this disk by itself."},
    {"dockerDiskKeeps",
     "Docker's virtual disk: {0}. The space Docker frees stays inside it and does not go back "
     "to this disk."},
    {"xcodeDeviceSupport", "Xcode {0} device support: {1}"},
    {"simulatorsUnavailable", "Unavailable simulators: {0}"},
    {"simulatorRuntimeUnused", "Simulator runtime: {0} ({1}), no simulator uses it"},
    {"simulatorRuntime", "Simulator runtime: {0} ({1}), used by {2}"},
    {"xcodePreviews", "Xcode Previews data"},
    {"xcodeDocumentationCache", "Xcode documentation cache"},
    {"simulatorCaches", "Simulator caches"},
}};

constexpr std::array<std::string_view, kCategoryCount> kCategoryKeys{
    "systemCache", "userCache", "browserData",     "logs",        "systemLogs",
    "downloads",   "devTools",  "cloudStorage",    "mail",        "languageFiles",
    "iosBackups",  "aiTools",   "devEnvironments", "creativeApps"};

}  // namespace

std::span<const CodedTemplate> label_templates() { return kLabelTemplates; }

std::string_view category_key(std::uint8_t tag) {
  return tag < kCategoryKeys.size() ? kCategoryKeys[tag] : std::string_view{};
}

}  // namespace zt::coded_text
