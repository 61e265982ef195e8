import QtQuick
import QtQuick.Controls
import ZmKit
import App

// A step of the flow: its content centred in a column that scrolls when the window is
// short. Only the step shown takes part in focus and in what assistive technology reads.
Flickable {
    id: root
    default property alias content: column.data
    property bool shown: false
    readonly property real columnWidth: column.width

    enabled: shown
    Accessible.ignored: !shown
    clip: true
    contentHeight: Math.max(height, column.implicitHeight + 48)
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ZmScrollBar {}

    Column {
        id: column
        width: Math.min(root.width - 48, 560)
        x: (root.width - width) / 2
        y: Math.max(24, (root.height - implicitHeight) / 2)
        spacing: 16
    }
}
