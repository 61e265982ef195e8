import QtQuick
import ZmKit
import App

// A titled card of rows: the label on the left, cut to one line, the value on the right
// in the colour of its status, with the status glyph when coloured.
TarvoCard {
    id: root
    objectName: "monitor.detailCard"
    property var rows: []

    Column {
        width: parent.width
        spacing: 8
        Repeater {
            model: root.rows
            delegate: Item {
                required property monitorValueRow modelData
                width: parent.width
                height: 22
                ZmLabel {
                    width: parent.width - value.width - 12
                    text: modelData.label
                    textStyle: Zm.theme.bodySmall
                    color: Zm.theme.textSecondary
                    elide: Text.ElideRight
                    anchors.verticalCenter: parent.verticalCenter
                }
                StatusValue {
                    id: value
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.value
                    statusColor: Monitor.statusColour(Zm.theme, modelData.status)
                    textStyle: Zm.theme.bodySmall
                }
            }
        }
    }
}
