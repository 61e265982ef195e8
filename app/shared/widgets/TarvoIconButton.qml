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
    readonly property var c: Zm.theme.components
    signal clicked()

    width: 28
    height: 28
    activeFocusOnTab: enabled
    Accessible.role: Accessible.Button
    Accessible.name: tooltip
    Accessible.onPressAction: if (root.enabled) root.clicked()

    Rectangle {
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusSm
        color: root.enabled ? root.c.overlay(area.containsMouse, area.pressed, root.activeFocus) : "transparent"
    }
    ZmIcon {
        anchors.centerIn: parent
        glyph: root.icon
        size: 16
        color: root.c.iconButtonColour(root.enabled, area.containsMouse, area.pressed)
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: DesktopTokens.borderRadiusSm }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: root.enabled
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
    ZmToolTip { visible: area.containsMouse && root.tooltip !== ""; text: root.tooltip }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (!event.isAutoRepeat) root.clicked()
            event.accepted = true
        }
    }
}
