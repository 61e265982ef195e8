import QtQuick
import ZmKit
import App

// The header's uptime: a clock and the text read when the page opened.
Rectangle {
    id: root
    objectName: "monitor.uptime"
    property string text: ""
    implicitWidth: row.implicitWidth + 20
    implicitHeight: 32
    radius: 4
    color: Zm.theme.surfaces.well
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        ZmIcon {
            glyph: ZmGlyph.Clock
            size: 14
            color: Zm.theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
        }
        ZmLabel {
            text: root.text
            textStyle: Zm.theme.labelMedium
            font.family: ZmFonts.mono
            color: Zm.theme.textPrimary
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
