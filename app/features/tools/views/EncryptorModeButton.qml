import QtQuick
import ZmKit
import App

// One of the encryptor's two mode choices: a glyph and a label, semi-bold when chosen.
TarvoChoice {
    id: root
    property int icon: 0
    property string label: ""

    paddingH: 12
    paddingV: 7
    semanticLabel: label
    Row {
        spacing: 6
        ZmIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: root.icon
            size: 14
            color: Zm.theme.textPrimary
        }
        ZmLabel {
            text: root.label
            textStyle: Zm.theme.labelLarge
            font.weight: root.selected ? Font.DemiBold : Font.Normal
            Accessible.ignored: true
        }
    }
}
