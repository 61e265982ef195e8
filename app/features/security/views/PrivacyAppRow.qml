import QtQuick
import ZmKit
import App

// One application of a privacy service: its name, its identifier and whether it may.
Item {
    id: root
    objectName: "security.privacy.app"
    required property privacyAppRowView app
    height: names.implicitHeight + 8
    Accessible.role: Accessible.ListItem
    Accessible.name: app.name + ", " + app.badge

    ZmIcon {
        id: icon
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        glyph: ZmGlyph.LayoutGrid
        size: 14
        color: Zm.theme.textSecondary
    }
    Column {
        id: names
        x: icon.x + icon.width + 10
        width: parent.width - x - badge.width - 12
        anchors.verticalCenter: parent.verticalCenter
        ZmLabel {
            width: parent.width
            text: root.app.name
            textStyle: Zm.theme.bodyMedium
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        ZmLabel {
            width: parent.width
            text: root.app.identifier
            textStyle: Zm.theme.mono(10, Zm.theme.textSecondary, 1.2)
            elide: Text.ElideMiddle
        }
    }
    Row {
        id: badge
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        ZmIcon {
            glyph: root.app.allowed ? ZmGlyph.Check : ZmGlyph.Ban
            size: 12
            color: root.app.allowed ? Zm.theme.statusSuccess : Zm.theme.statusCritical
        }
        ZmLabel {
            text: root.app.badge
            textStyle: Zm.theme.labelSmall
            font.weight: Font.Bold
            color: root.app.allowed ? Zm.theme.statusSuccess : Zm.theme.statusCritical
        }
    }
}
