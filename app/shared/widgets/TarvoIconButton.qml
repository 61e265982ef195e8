import QtQuick
import QtQuick.Controls
import ZmKit
import App

// A 28 x 28 icon button: muted icon, ink while hovered or pressed.
Item {
    id: root
    objectName: "tarvo-icon-button"
    property int icon: 0
    property string tooltip: ""
    readonly property var s: Zm.theme.surfaces
    signal clicked()

    width: 28
    height: 28
    activeFocusOnTab: enabled

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: !root.enabled ? "transparent" : area.pressed ? root.s.statePressed
             : (area.containsMouse || root.activeFocus) ? root.s.stateHover : "transparent"
    }
    ZmIcon {
        anchors.centerIn: parent
        glyph: root.icon
        size: 16
        color: !root.enabled ? Qt.alpha(root.s.inkMuted, 0.45)
             : (area.containsMouse || area.pressed) ? root.s.ink : root.s.inkMuted
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 4 }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: root.enabled
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
    ToolTip.visible: area.containsMouse && root.tooltip !== ""
    ToolTip.text: root.tooltip
    ToolTip.delay: 500
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (!event.isAutoRepeat) root.clicked()
            event.accepted = true
        }
    }
}
