import QtQuick
import ZmKit
import App

// Six equal figures (value above, label below) between thin dividers, on a nested card.
AppCard {
    id: root
    property var items: []
    emphasis: "quiet"
    padding: 10

    Row {
        width: parent.width
        Repeater {
            model: root.items
            delegate: Item {
                required property pingStatItem modelData
                required property int index
                width: (root.width - 2 * root.effectivePadding) / Math.max(1, root.items.length)
                height: 44
                Rectangle {
                    visible: index > 0
                    width: 1
                    height: parent.height - 8
                    anchors.verticalCenter: parent.verticalCenter
                    color: Zm.theme.dividerColor
                }
                Column {
                    anchors.centerIn: parent
                    spacing: 2
                    StatusValue {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: modelData.tone !== ""
                        text: modelData.value
                        statusColor: Zm.theme.statusError
                        textStyle: Zm.theme.titleSmall
                    }
                    ZmLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: modelData.tone === ""
                        text: modelData.value
                        textStyle: Zm.theme.titleSmall
                        font.family: ZmFonts.mono
                        color: modelData.muted ? Zm.theme.textSecondary : Zm.theme.textPrimary
                    }
                    ZmLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.label
                        textStyle: Zm.theme.labelSmall
                        color: Zm.theme.textSecondary
                    }
                }
            }
        }
    }
}
