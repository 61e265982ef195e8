#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace zt::kit::update_glyph {
Q_NAMESPACE
QML_NAMED_ELEMENT(UpdateGlyph)

// Glyphs of the line-icon font that the update screens use, named after their icons.
enum Glyph {
  Download = 0xE0B2,       // download
  Sparkles = 0xE412,       // sparkles: a release is offered
  ShieldAlert = 0xE1FE,    // shield-alert: a critical release
  AlertTriangle = 0xE193,  // alert-triangle: a failure
  AlertCircle = 0xE127,    // alert-circle: a folder that takes no file
  CheckCircle = 0xE07C,    // check-circle: saved, up to date
  Refresh = 0xE145,        // refresh-cw: checking
  PackageCheck = 0xE266,   // package-check: updates come from the system
  Package = 0xE129,        // package: Linux packages
  Disc = 0xE0AF,           // disc: disk image
  AppWindow = 0xE426,      // app-window: Windows installers
  MonitorDown = 0xE421,    // monitor-down: Windows MSIX
  FileArchive = 0xE30D,    // file-archive: portable ZIP
  Rocket = 0xE286,         // rocket: AppImage, and the product on the settings card
  File = 0xE0C0,           // file: any other format
  Info = 0xE0F9,           // info: the details dialog
  Folder = 0xE0D7,         // folder
  Copy = 0xE09E,           // copy
  Check = 0xE06C           // check: copied
};
Q_ENUM_NS(Glyph)

}  // namespace zt::kit::update_glyph
