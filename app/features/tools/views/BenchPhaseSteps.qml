import QtQuick
import ZmKit
import App

// The four phases in a row, joined by short lines: done ones checked, the current one
// turning, later ones numbered.
Row {
    id: root
    property var steps
    spacing: 6

    Repeater {
        model: root.steps
        delegate: Row {
            required property benchStepView modelData
            required property int index
            spacing: 6
            Rectangle {
                visible: index > 0
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 1
                color: Zm.theme.dividerColor
            }
            Item {
                objectName: "tools.bench.stepMark." + modelData.number
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                ZmIcon {
                    anchors.centerIn: parent
                    visible: modelData.mark === "done"
                    glyph: ZmGlyph.Check
                    size: 14
                    color: Zm.theme.statusSuccess
                }
                TarvoSpinner {
                    anchors.centerIn: parent
                    visible: modelData.mark === "current"
                    accessibleName: modelData.label
                }
                ZmLabel {
                    anchors.centerIn: parent
                    visible: modelData.mark === "todo"
                    text: modelData.number
                    textStyle: Zm.theme.labelSmall
                    color: Zm.theme.textSecondary
                }
            }
            ZmLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.label
                textStyle: Zm.theme.labelMedium
                font.weight: modelData.mark === "current" ? Font.DemiBold : Font.Normal
                color: modelData.mark === "current" ? Zm.theme.primaryColor : Zm.theme.textSecondary
            }
        }
    }
}
