import QtQuick
import ZmKit
import App

// One graphics processor: its vendor glyph, name and vendor, and the chips below.
Column {
    id: root
    objectName: "monitor.gpu.card"
    property gpuCardView card
    spacing: 8

    Row {
        width: parent.width
        spacing: 10
        ZmIcon {
            glyph: root.card.glyph
            size: 20
            color: Zm.theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            width: parent.width - 30
            ZmLabel {
                width: parent.width
                text: root.card.name
                textStyle: Zm.theme.bodyMedium
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            ZmLabel {
                width: parent.width
                text: root.card.vendor
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                elide: Text.ElideRight
            }
        }
    }
    Flow {
        width: parent.width
        spacing: 8
        Repeater {
            model: root.card.chips
            delegate: InfoChip {
                required property monitorValueRow modelData
                chip: modelData
            }
        }
    }
}
