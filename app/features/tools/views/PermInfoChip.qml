import QtQuick
import ZmKit
import App

// A small glyph, a caption with ": " and a value in semi-bold.
Row {
    id: root
    property int glyph: 0
    property string label: ""
    property string value: ""
    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    ZmIcon {
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.glyph
        size: 13
        color: Zm.theme.textSecondary
    }
    ZmLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: root.label + ": "
        textStyle: Zm.theme.bodySmall
        color: Zm.theme.textSecondary
        Accessible.ignored: true
    }
    ZmLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: root.value
        textStyle: Zm.theme.bodySmall
        font.weight: Font.DemiBold
        Accessible.ignored: true
    }
}
