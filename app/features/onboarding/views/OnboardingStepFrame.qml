import QtQuick
import QtQuick.Controls
import ZmKit
import App

// A step of the flow: its content centred in a column that scrolls when the window is
// short. Only the step shown takes part in focus; a step wholly outside the pager (`inView`
// false) is hidden, so assistive technology reads nothing off screen as showing.
Flickable {
    id: root
    default property alias content: column.data
    property bool shown: false
    property bool inView: shown
    readonly property real columnWidth: column.width

    enabled: shown
    visible: inView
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
