import QtQuick
import ZmKit
import App

// Marks a selected row with a 2 px bar in the accent along its left edge; clicks pass
// through the bar.
Item {
    id: root
    objectName: "selected-row-bar"
    default property alias content: holder.data
    property bool selected: false
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item { id: holder; anchors.fill: parent }
    Rectangle {
        objectName: "selected-row-bar-mark"
        visible: root.selected
        width: 2
        height: parent.height
        color: Zm.theme.primaryColor
    }
}
