import QtQuick
import ZmKit
import App

// One line of the history table: four equal cells above a divider.
Item {
    id: root
    property var cells: []
    property bool header: false
    height: 28

    Row {
        anchors.fill: parent
        Repeater {
            model: root.cells
            delegate: ZmLabel {
                required property string modelData
                width: root.width / 4
                anchors.verticalCenter: parent.verticalCenter
                text: modelData
                textStyle: root.header ? Zm.theme.labelMedium : Zm.theme.bodySmall
                font.family: !root.header ? ZmFonts.mono : textStyle.family !== "" ? textStyle.family : Qt.application.font.family
                color: root.header ? Zm.theme.textSecondary : Zm.theme.textPrimary
                elide: Text.ElideRight
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
}
