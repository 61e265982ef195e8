import QtQuick
import ZmKit
import App

// A section's heading: its label in capitals, then a rule to the end of the line.
Item {
    id: root
    property string label: ""
    implicitHeight: title.implicitHeight

    ZmLabel {
        id: title
        text: root.label
        textStyle: Zm.theme.labelSmall
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
        color: Zm.theme.textSecondary
        Accessible.role: Accessible.Heading
    }
    Rectangle {
        anchors.left: title.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: title.verticalCenter
        height: 1
        color: Zm.theme.borderColor
    }
}
