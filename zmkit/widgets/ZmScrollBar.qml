import QtQuick
import QtQuick.Templates as T
import ZmKit

// A thin scroll bar in the look of the theme in force: it thickens while hovered or dragged.
T.ScrollBar {
    id: root
    objectName: "zm-scroll-bar"
    readonly property var c: Zm.theme.components
    readonly property real thickness: c.scrollbarThicknessFor(hovered, pressed)

    padding: c.scrollbarMargin
    minimumSize: orientation === Qt.Horizontal ? c.scrollbarMinimumLength / Math.max(1, width)
                                               : c.scrollbarMinimumLength / Math.max(1, height)
    implicitWidth: orientation === Qt.Horizontal ? 100 : thickness + leftPadding + rightPadding
    implicitHeight: orientation === Qt.Horizontal ? thickness + topPadding + bottomPadding : 100
    visible: policy === T.ScrollBar.AlwaysOn || (policy === T.ScrollBar.AsNeeded && size < 1.0)
    hoverEnabled: true

    contentItem: Rectangle {
        implicitWidth: root.thickness
        implicitHeight: root.thickness
        radius: 8
        color: root.c.scrollbarThumbColour(root.hovered, root.pressed)
    }
}
