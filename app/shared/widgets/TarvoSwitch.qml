import QtQuick
import ZmKit
import App

// The application's switch. It never flips by itself: it asks with `toggled(newValue)` and
// shows whatever `value` its owner sets.
Item {
    id: root
    objectName: "tarvo-switch"
    property bool value: false
    // What the switch turns on or off, for the accessibility tree (its label sits beside it).
    property string semanticLabel: ""
    readonly property var c: Zm.theme.components
    signal toggled(bool newValue)

    width: 34
    height: 20
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: value
    Accessible.name: semanticLabel
    Accessible.onPressAction: root.toggled(!root.value)

    Rectangle {
        id: track
        objectName: "tarvo-switch-track"
        anchors.fill: parent
        radius: 8
        color: root.c.switchTrack(root.value)
        Behavior on color { ColorAnimation { duration: ZmMotion.duration(120); easing.type: Easing.BezierSpline; easing.bezierCurve: [0.2, 0, 0, 1, 1, 1] } }
    }
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: root.c.overlay(area.containsMouse, area.pressed)
        Behavior on color { ColorAnimation { duration: ZmMotion.duration(120); easing.type: Easing.BezierSpline; easing.bezierCurve: [0.2, 0, 0, 1, 1, 1] } }
    }
    Rectangle {
        objectName: "tarvo-switch-thumb"
        width: 14
        height: 14
        radius: DesktopTokens.borderRadiusMd
        y: 3
        x: root.value ? 17 : 3
        color: root.c.switchThumb(root.value)
        Behavior on x { NumberAnimation { duration: ZmMotion.duration(120); easing.type: Easing.BezierSpline; easing.bezierCurve: [0.2, 0, 0, 1, 1, 1] } }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 8 }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.toggled(!root.value)
    }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (!event.isAutoRepeat) root.toggled(!root.value)
            event.accepted = true
        }
    }
}
