import QtQuick
import ZmKit
import App

// The file types of the folder on screen with their share of its typed bytes.
Flow {
    id: root
    property var chips: []
    spacing: 12

    Repeater {
        model: root.chips
        delegate: Row {
            required property legendChip modelData
            spacing: 4
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                radius: 2
                color: Zm.theme.isDark ? modelData.darkColor : modelData.lightColor
            }
            ZmLabel {
                text: modelData.label
                textStyle: Zm.theme.bodySmall
            }
        }
    }
}
