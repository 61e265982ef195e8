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
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: tooltip
    Accessible.onPressAction: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusXs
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
    ZmFocusRing { visible: root.activeFocus }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (!event.isAutoRepeat) root.tapped()
            event.accepted = true
        }
    }
    ZmToolTip { visible: root.tooltip !== "" && area.containsMouse; text: root.tooltip }
}
