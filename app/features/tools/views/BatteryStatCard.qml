import QtQuick
import ZmKit
import App

// One statistic: its label, the value with its status glyph and, for the cycle count, a bar.
AppCard {
    id: root
    property batteryStatCardView card
    readonly property color statusColour: TarvoFormat.batteryStatusColor(Zm.theme, card.status)
    objectName: "tools.battery.card." + card.key
    width: 180
    implicitHeight: column.implicitHeight + 2 * effectivePadding

    Column {
        id: column
        width: parent.width
        spacing: 6
        ZmLabel {
            width: parent.width
            text: root.card.label
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            elide: Text.ElideRight
        }
        StatusValue {
            objectName: "tools.battery.value." + root.card.key
            text: root.card.value
            statusColor: root.statusColour
            iconSize: 12
            textStyle: Zm.theme.titleSmall
        }
        Rectangle {
            visible: root.card.bar
            width: parent.width
            height: 4
            radius: 2
            color: Zm.theme.dividerColor
            Rectangle {
                width: parent.width * root.card.barValue
                height: parent.height
                radius: 2
                color: root.statusColour.a > 0 ? root.statusColour : Zm.theme.primaryColor
            }
        }
    }
}
