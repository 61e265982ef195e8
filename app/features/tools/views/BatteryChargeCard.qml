import QtQuick
import ZmKit
import App

// The charge: percentage and amount over a bar, then the power state, the time left and
// the current.
Column {
    id: root
    objectName: "tools.battery.charge"
    property batteryToolView view
    spacing: 10

    ZmLabel {
        text: root.view.chargeTitle
        textStyle: Zm.theme.titleSmall
        Accessible.role: Accessible.Heading
    }
    AppCard {
        width: parent.width
        implicitHeight: chargeColumn.implicitHeight + 2 * effectivePadding
        Column {
            id: chargeColumn
            width: parent.width
            spacing: 14
            Column {
                width: parent.width
                spacing: 8
                Item {
                    width: parent.width
                    height: 24
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        ZmIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: root.view.charging ? ZmGlyph.BatteryCharging : ZmGlyph.Battery
                            size: 20
                            color: Zm.theme.primaryColor
                        }
                        ZmLabel {
                            objectName: "tools.battery.chargePercent"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.view.chargePercent
                            textStyle: Zm.theme.titleMedium
                            font.weight: Font.Bold
                        }
                    }
                    ZmLabel {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.view.chargeAmount
                        textStyle: Zm.theme.bodySmall
                        font.family: ZmFonts.mono
                        color: Zm.theme.textSecondary
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 8
                    radius: 4
                    color: Zm.theme.dividerColor
                    Rectangle {
                        width: parent.width * root.view.chargeFraction
                        height: parent.height
                        radius: 4
                        color: Zm.theme.primaryColor
                    }
                }
            }
            Row {
                id: cells
                width: parent.width
                spacing: 12
                Repeater {
                    model: root.view.details
                    delegate: Row {
                        required property batteryLineView modelData
                        objectName: "tools.battery.detail." + modelData.key
                        width: (cells.width - (root.view.details.length - 1) * 12) / root.view.details.length
                        spacing: 8
                        ZmIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: modelData.icon
                            size: 16
                            color: Zm.theme.textSecondary
                        }
                        Column {
                            width: parent.width - 24
                            spacing: 2
                            ZmLabel {
                                width: parent.width
                                text: modelData.label
                                textStyle: Zm.theme.labelSmall
                                color: Zm.theme.textSecondary
                                elide: Text.ElideRight
                            }
                            ZmLabel {
                                width: parent.width
                                text: modelData.value
                                textStyle: Zm.theme.bodySmall
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }
}
