import QtQuick
import ZmKit
import App

// One privacy service: its name and counts; a service with apps opens to list them.
AppCard {
    id: root
    objectName: "security.privacy.card"
    required property privacyCardView card
    property bool expanded: false
    height: column.implicitHeight + 28
    padding: 14

    Column {
        id: column
        width: parent.width
        spacing: 10
        Item {
            id: header
            objectName: "privacyCard.header"
            width: parent.width
            height: Math.max(36, names.implicitHeight)
            activeFocusOnTab: root.card.expandable
            Accessible.role: Accessible.Button
            Accessible.name: root.card.name
            Accessible.onPressAction: toggle()
            Keys.onSpacePressed: toggle()
            Keys.onReturnPressed: toggle()
            function toggle() { if (root.card.expandable) root.expanded = !root.expanded }

            ZmIcon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                glyph: root.card.icon
                size: 20
                color: Zm.theme.textPrimary
            }
            Column {
                id: names
                x: icon.width + 12
                width: parent.width - x - 60
                anchors.verticalCenter: parent.verticalCenter
                ZmLabel {
                    width: parent.width
                    text: root.card.name
                    textStyle: Zm.theme.bodyMedium
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                ZmLabel {
                    width: parent.width
                    text: root.card.summary
                    textStyle: Zm.theme.bodySmall
                    color: Zm.theme.textSecondary
                    elide: Text.ElideRight
                }
            }
            Row {
                visible: root.card.expandable
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ZmLabel {
                    text: root.card.count
                    textStyle: Zm.theme.bodyMedium
                    font.weight: Font.Bold
                }
                ZmIcon {
                    glyph: root.expanded ? ZmGlyph.ChevronUp : ZmGlyph.ChevronDown
                    size: 16
                    color: Zm.theme.textSecondary
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: root.card.expandable
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: header.toggle()
            }
            TarvoFocusRing { visible: header.activeFocus; target: header }
        }
        Rectangle {
            visible: root.expanded && root.card.expandable
            width: parent.width
            height: 1
            color: Zm.theme.borderColor
        }
        Repeater {
            model: root.expanded ? root.card.apps : []
            delegate: PrivacyAppRow {
                required property privacyAppRowView modelData
                width: column.width
                app: modelData
            }
        }
    }
}
