import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The scrolling body of a settings panel: its content in a column of readable width.
Flickable {
    id: root
    objectName: "settings.scroll"
    default property alias content: column.data
    readonly property real columnWidth: column.width

    clip: true
    contentHeight: column.implicitHeight + 48
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ZmScrollBar {}

    Column {
        id: column
        x: 32
        y: 8
        width: Math.min(root.width - 64, 720)
    }
}
