import QtQuick
import ZmKit
import App

// Labelled facts in a card, one a row with a thin rule between rows.
Column {
    id: root
    objectName: "tools.battery.facts"
    property string title: ""
    property var facts
    spacing: 10

    ZmLabel {
        text: root.title
        textStyle: Zm.theme.titleSmall
        Accessible.role: Accessible.Heading
    }
    AppCard {
        width: parent.width
        implicitHeight: rows.implicitHeight + 2 * effectivePadding
        Column {
            id: rows
            width: parent.width
            Repeater {
                model: root.facts
                delegate: Column {
                    required property batteryLineView modelData
                    required property int index
                    width: rows.width
                    Rectangle {
                        visible: index > 0
                        width: parent.width
                        height: 1
                        color: Zm.theme.dividerColor
                    }
                    Row {
                        objectName: "tools.battery.fact." + modelData.key
                        height: 32
                        spacing: 8
                        ZmLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 140
                            text: modelData.label
                            textStyle: Zm.theme.bodySmall
                            color: Zm.theme.textSecondary
                        }
                        ZmLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.value
                            textStyle: Zm.theme.bodySmall
                            font.family: ZmFonts.mono
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }
    }
}
