import QtQuick
import ZmKit

// Labelled figures flowing left to right, divided by thin rules, wrapping 12 px apart.
// `stats`: list of {label, value, color (optional), icon (optional code point)}.
Flow {
    id: root
    objectName: "app-stat-row"
    property var stats: []
    spacing: 0

    Repeater {
        model: root.stats
        delegate: Row {
            required property var modelData
            required property int index
            height: cell.implicitHeight + 12
            Row {
                visible: index > 0
                height: cell.implicitHeight
                Item { width: 10; height: 1 }
                Rectangle {
                    width: 1
                    height: 28
                    anchors.verticalCenter: parent.verticalCenter
                    color: Zm.theme.borderColor
                }
                Item { width: 10; height: 1 }
            }
            Column {
                id: cell
                spacing: 3
                ZmLabel {
                    text: modelData.label
                    font.family: Qt.application.font.family
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    font.letterSpacing: 0.4
                    color: Zm.theme.textSecondary
                }
                Row {
                    spacing: 4
                    ZmIcon {
                        visible: !!modelData.icon
                        glyph: modelData.icon || 0
                        size: 12.8
                        color: modelData.color !== undefined ? modelData.color : Zm.theme.textSecondary
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    ZmLabel {
                        text: modelData.value
                        font.family: Qt.application.font.family
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        font.letterSpacing: -0.2
                        color: modelData.color !== undefined && !modelData.icon ? modelData.color : Zm.theme.textPrimary
                    }
                }
            }
        }
    }
}
