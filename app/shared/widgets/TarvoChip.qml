import QtQuick
import ZmKit
import App

// A compact choice chip: a label with an optional leading icon, filled with the accent
// while selected. It asks with `tapped()`; its owner decides whether it is selected.
Item {
    id: root
    objectName: "tarvo-chip"
    property string label: ""
    property int icon: 0
    property bool selected: false
    readonly property var c: Zm.theme.components
    readonly property color content: c.chipLabelColour(selected, enabled)
    signal tapped()

    function activate() {
        if (enabled) root.tapped()
    }

    readonly property real iconRoom: icon > 0 ? 14 + 6 : 0
    implicitWidth: iconRoom + text.implicitWidth + 2 * c.chipPaddingH
    implicitHeight: Math.max(28, text.implicitHeight + 2 * c.chipPaddingV)
    activeFocusOnTab: enabled
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: activate()

    Rectangle {
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusSm
        color: root.c.chipFillColour(root.selected, root.enabled)
        Behavior on color { ColorAnimation { duration: ZmMotion.duration(120) } }
    }
    Rectangle {
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusSm
        visible: root.enabled
        color: root.c.overlay(area.containsMouse, area.pressed)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        ZmIcon {
            visible: root.icon > 0
            glyph: root.icon
            size: 14
            color: root.content
            anchors.verticalCenter: parent.verticalCenter
        }
        ZmLabel {
            id: text
            Accessible.ignored: true
            width: Math.min(implicitWidth, Math.max(0, root.width - 2 * root.c.chipPaddingH - root.iconRoom))
            text: root.label
            textStyle: root.c.chipLabelStyle
            color: root.content
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: DesktopTokens.borderRadiusSm }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.enabled
        hoverEnabled: root.enabled
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.activate()
    }
    Keys.onPressed: (event) => {
        if (TarvoControls.activates(event.key, false)) {
            if (!event.isAutoRepeat) root.activate()
            event.accepted = true
        }
    }
}
