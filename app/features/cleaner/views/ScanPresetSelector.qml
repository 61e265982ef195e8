import QtQuick
import ZmKit
import App

// The scan depth as three segments: quick, standard, deep. Disabled while a scan runs.
TarvoSegmentedControl {
    objectName: "cleaner.presetSelector"
    property var presets: []
    property int preset: 1
    segments: presets
    value: preset
    height: 40
}
