#pragma once

namespace zt::kit::update_icons {

// Glyphs of the line-icon font that the update screens use, by their icon names.
inline constexpr int download = 0xE0B2;       // download
inline constexpr int sparkles = 0xE412;       // sparkles: a release is offered
inline constexpr int shieldAlert = 0xE1FE;    // shield-alert: a critical release
inline constexpr int alertTriangle = 0xE193;  // alert-triangle: a failure
inline constexpr int checkCircle = 0xE07C;    // check-circle: saved, up to date
inline constexpr int refresh = 0xE145;        // refresh-cw: checking
inline constexpr int packageCheck = 0xE266;   // package-check: updates come from the system
inline constexpr int package = 0xE129;        // package: installer package, Linux packages
inline constexpr int disc = 0xE0AF;           // disc: disk image
inline constexpr int appWindow = 0xE426;      // app-window: Windows installers
inline constexpr int monitorDown = 0xE421;    // monitor-down: Windows MSIX
inline constexpr int fileArchive = 0xE30D;    // file-archive: portable ZIP
inline constexpr int rocket = 0xE286;         // rocket: AppImage
inline constexpr int file = 0xE0C0;           // file: any other format
inline constexpr int loader = 0xE109;         // loader: the spinner
inline constexpr int folder = 0xE0D7;         // folder
inline constexpr int copy = 0xE09E;           // copy
inline constexpr int check = 0xE06C;          // check: copied

}  // namespace zt::kit::update_icons
