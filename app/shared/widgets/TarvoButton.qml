import QtQuick
import ZmKit
import App

// The application's buttons: "filled" (primary action), "secondary" (outlined) and "text".
// `destructive` draws a filled button in the critical status colours.
Item {
    id: root
    objectName: "tarvo-button"
    property string text: ""
    property int icon: 0
    property string kind: "filled"
    property bool destructive: false
    property bool busy: false
    readonly property var s: Zm.theme.surfaces
    readonly property bool hovered: area.containsMouse
    readonly property bool pressed: area.pressed
    signal clicked()

    activeFocusOnTab: enabled
    implicitHeight: kind === "text" ? 28 : 32
    implicitWidth: row.implicitWidth + (kind === "text" ? 4 : 28)

    readonly property color fill: !enabled ? (kind === "text" ? "transparent" : s.well)
        : kind === "filled" ? (destructive ? Zm.theme.statusCritical : Zm.theme.primaryColor)
        : kind === "secondary" ? (pressed ? s.controlPressed : hovered ? s.controlHover : s.control)
        : "transparent"
    readonly property color label: !enabled ? s.inkMuted
        : kind === "filled" ? (destructive ? Zm.theme.onStatusCritical : s.onAccent) : s.ink

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: root.fill
    }
    Rectangle {
        anchors.fill: parent
        radius: 4
        visible: root.kind === "filled" && root.enabled
        color: root.pressed ? root.s.statePressed : (root.hovered || root.activeFocus) ? root.s.stateHover : "transparent"
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        ZmIcon {
            visible: root.icon > 0
            glyph: root.icon
            size: 16
            color: root.label
            anchors.verticalCenter: parent.verticalCenter
        }
        ZmLabel {
            text: root.text
            textStyle: Zm.theme.labelLarge
            color: root.label
            font.underline: root.kind === "text" && (root.hovered || root.activeFocus)
            anchors.verticalCenter: parent.verticalCenter
        }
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
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (!event.isAutoRepeat) root.clicked()
            event.accepted = true
        }
    }
}
