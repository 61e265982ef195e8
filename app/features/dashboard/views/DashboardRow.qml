import QtQuick
import ZmKit
import App

// A row of a dashboard card: a hairline above and its children side by side.
Item {
    id: root
    objectName: "dashboard.row"
    property real minimumHeight: 38
    default property alias cells: line.data
    implicitHeight: Math.max(minimumHeight, line.implicitHeight + 12)

    Rectangle {
        width: parent.width
        height: 1
        color: Zm.theme.borderColor
    }
    Row {
        id: line
        y: 1
        width: parent.width
        height: parent.height - 1
        spacing: 8
    }
}
