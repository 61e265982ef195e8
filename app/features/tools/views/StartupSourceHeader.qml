import QtQuick
import ZmKit
import App

// A source's heading in the startup list: its icon, label and where its jobs live.
Item {
    id: root
    property startupListItem item
    height: 34
    Accessible.role: Accessible.Heading
    Accessible.name: item.sourceLabel

    Row {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        ZmIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: root.item.userSource ? ZmGlyph.User : ZmGlyph.Server
            size: 14
            color: Zm.theme.textSecondary
        }
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.item.sourceLabel
            textStyle: Zm.theme.labelSmall
            font.weight: Font.Bold
            font.letterSpacing: 0.8
            Accessible.ignored: true
        }
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.item.location
            textStyle: Zm.theme.labelSmall
            font.family: ZmFonts.mono
            color: Zm.theme.textSecondary
        }
    }
}
