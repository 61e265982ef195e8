import QtQuick
import ZmKit
import App

// One disk: its kind glyph, name over model, the verdict badge, the chips of kind,
// capacity, temperature, power-on hours and wear, and why an unknown verdict is unknown.
AppCard {
    id: root
    objectName: "monitor.disks.card"
    property diskCardView disk
    surface: "surface"
    emphasis: "standard"
    height: column.implicitHeight + 2 * effectivePadding

    Column {
        id: column
        width: parent.width
        spacing: 10
        Item {
            width: parent.width
            height: Math.max(names.implicitHeight, badge.implicitHeight)
            ZmIcon {
                id: glyph
                glyph: root.disk.glyph
                size: 22
                color: Zm.theme.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                id: names
                x: glyph.width + 10
                width: parent.width - x - badge.width - 12
                anchors.verticalCenter: parent.verticalCenter
                ZmLabel {
                    width: parent.width
                    text: root.disk.name
                    textStyle: Zm.theme.bodyMedium
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                ZmLabel {
                    width: parent.width
                    text: root.disk.model
                    textStyle: Zm.theme.bodySmall
                    color: Zm.theme.textSecondary
                    elide: Text.ElideRight
                }
            }
            AppBadge {
                id: badge
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                label: root.disk.health
                tone: root.disk.tone
            }
        }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: root.disk.chips
                delegate: InfoChip {
                    required property monitorValueRow modelData
                    chip: modelData
                }
            }
        }
        ZmLabel {
            objectName: "monitor.disks.note"
            visible: root.disk.note !== ""
            width: parent.width
            text: root.disk.note
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            wrapMode: Text.Wrap
        }
    }
}
