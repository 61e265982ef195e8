import QtQuick
import QtQuick.Controls
import ZmKit

// A small icon button with the kit's hover and press overlays and a tooltip.
Item {
    id: root
    objectName: "hover-icon-button"
    property int icon: 0
    property real size: 14
    property string tooltip: ""
    signal tapped()

    implicitWidth: size + 16
    implicitHeight: size + 16

    Rectangle {
        anchors.fill: parent
        radius: 2
        color: area.pressed ? Zm.theme.pressOverlay
             : area.containsMouse ? Zm.theme.kitHoverOverlay : "transparent"
    }
    ZmIcon {
        anchors.centerIn: parent
        glyph: root.icon
        size: root.size
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
    ZmToolTip { visible: root.tooltip !== "" && area.containsMouse; text: root.tooltip }
}
