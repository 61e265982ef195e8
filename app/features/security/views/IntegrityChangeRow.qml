import QtQuick
import ZmKit
import App

// One change found by a check: its kind, the path and, for a modified file, the short
// old and new hashes.
AppCard {
    id: root
    objectName: "security.integrity.change"
    required property integrityChangeRowView change
    height: column.implicitHeight + 24
    padding: 12
    Accessible.role: Accessible.ListItem
    Accessible.name: change.kind + " " + change.path

    Column {
        id: column
        width: parent.width
        spacing: 4
        Row {
            width: parent.width
            spacing: 8
            AppBadge {
                id: badge
                anchors.verticalCenter: parent.verticalCenter
                label: root.change.kind
                tone: root.change.tone
            }
            ZmIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: root.change.icon
                size: 14
                color: Zm.theme.textSecondary
            }
            ZmLabel {
                width: parent.width - badge.width - 30
                anchors.verticalCenter: parent.verticalCenter
                text: root.change.path
                textStyle: Zm.theme.mono(12, Zm.theme.textPrimary, 1.3)
                elide: Text.ElideMiddle
            }
        }
        ZmLabel {
            visible: root.change.showHashes
            text: root.change.oldHash
            textStyle: Zm.theme.mono(11, Zm.theme.textSecondary, 1.2)
        }
        ZmLabel {
            visible: root.change.showHashes
            text: root.change.newHash
            textStyle: Zm.theme.mono(11, Zm.theme.textSecondary, 1.2)
        }
    }
}
