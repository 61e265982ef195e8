import QtQuick
import ZmKit
import App

// A value with the status glyph of its colour in front (none for other colours); the text
// keeps the given style.
Row {
    id: root
    objectName: "status-value"
    property string text: ""
    property color statusColor: "transparent"
    property var textStyle: Zm.theme.bodyMedium
    property real iconSize: 14
    readonly property int glyph: TarvoTheme.glyphForStatusColour(Zm.theme, statusColor)
    spacing: 4

    ZmIcon {
        visible: root.glyph > 0
        glyph: root.glyph
        size: root.iconSize
        color: root.statusColor
        anchors.verticalCenter: parent.verticalCenter
    }
    ZmLabel {
        text: root.text
        textStyle: root.textStyle
    }
}
