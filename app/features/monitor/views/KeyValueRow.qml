import QtQuick
import ZmKit
import App

// One reading: the label on the left and the value on the right, both in the small
// monospaced type, the label muted.
Item {
    id: root
    objectName: "monitor.keyValue"
    property string label: ""
    property string value: ""
    implicitHeight: 18

    ZmLabel {
        width: parent.width - valueText.width - 12
        text: root.label
        font.family: ZmFonts.mono
        font.pixelSize: 11
        color: Zm.theme.textSecondary
        elide: Text.ElideRight
        anchors.verticalCenter: parent.verticalCenter
    }
    ZmLabel {
        id: valueText
        anchors.right: parent.right
        text: root.value
        font.family: ZmFonts.mono
        font.pixelSize: 11
        color: Zm.theme.textPrimary
        anchors.verticalCenter: parent.verticalCenter
    }
}
