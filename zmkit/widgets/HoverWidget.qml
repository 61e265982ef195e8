import QtQuick
import ZmKit

// A click target that shows the kit's hover and press overlays behind its content.
Item {
    id: root
    objectName: "hover-widget"
    default property alias content: holder.data
    property real radius: 0
    property bool enabled: true
    readonly property bool hovered: area.containsMouse
    readonly property bool pressed: area.pressed
    signal tapped()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.pressed ? Zm.theme.pressOverlay
             : root.hovered ? Zm.theme.kitHoverOverlay : "transparent"
    }
    Item { id: holder; anchors.fill: parent }
    DesktopClickDetector {
        id: area
        anchors.fill: parent
        hoverEnabled: root.enabled
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onTapped: root.tapped()
    }
}
