import QtQuick
import ZmKit
import App

// A legend entry: an 8-pixel mark (round, or square with slightly rounded corners), 4
// pixels of space and a small label.
Row {
    id: root
    property color colour
    property bool round: false
    property string label: ""
    spacing: 4
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 8
        radius: root.round ? 4 : 1.5
        color: root.colour
    }
    ZmLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textStyle: Zm.theme.labelSmall
        color: Zm.theme.textSecondary
    }
}
