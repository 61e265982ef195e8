import QtQuick
import ZmKit
import App

// The battery's health as a ring with the percentage and its status glyph, and the
// condition badge below.
Column {
    id: root
    objectName: "tools.battery.health"
    property batteryToolView view
    spacing: 12

    ProgressRing {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 140
        progress: root.view.ringValue
        color: root.view.conditionKnown ? Zm.theme.primaryColor : Zm.theme.textSecondary
        label: root.view.healthValue
        subLabel: root.view.healthLabel
        centre: Column {
            spacing: 2
            StatusValue {
                objectName: "tools.battery.healthValue"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.view.healthValue
                statusColor: TarvoFormat.batteryStatusColor(Zm.theme, root.view.healthStatus)
                iconSize: 16
                textStyle: Zm.theme.headlineSmall
            }
            ZmLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.view.healthLabel
                textStyle: Zm.theme.labelSmall
                color: Zm.theme.textSecondary
            }
        }
    }
    AppBadge {
        objectName: "tools.battery.condition"
        anchors.horizontalCenter: parent.horizontalCenter
        label: root.view.conditionText
        tone: root.view.conditionTone
    }
}
