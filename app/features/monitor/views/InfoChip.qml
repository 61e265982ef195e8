import QtQuick
import ZmKit
import App

// A small figure: glyph, label and colon in muted type, the value in semi-bold, with the
// status glyph and colour when the value is a warning or critical.
Rectangle {
    id: root
    objectName: "monitor.chip"
    property monitorValueRow chip
    readonly property color statusColour: Monitor.statusColour(Zm.theme, chip.status)
    implicitWidth: row.implicitWidth + 16
    implicitHeight: 26
    radius: 4
    color: Zm.theme.surfaces.well
    Accessible.role: Accessible.StaticText
    Accessible.name: chip.label + ": " + chip.value

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        ZmIcon {
            visible: root.chip.glyph > 0
            glyph: root.chip.glyph
            size: 12
            color: Zm.theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
        }
        ZmLabel {
            text: root.chip.label + ": "
            textStyle: Zm.theme.labelMedium
            color: Zm.theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
        }
        StatusValue {
            text: root.chip.value
            statusColor: root.statusColour
            iconSize: 12
            textStyle: Zm.theme.labelMedium
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
