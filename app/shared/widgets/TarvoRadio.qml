import QtQuick
import ZmKit
import App

// One option of a one-of-many group, with an optional label beside it. It asks with
// `chosen()`; its owner decides which option is selected.
Item {
    id: root
    objectName: "tarvo-radio"
    property bool selected: false
    property string label: ""
    readonly property var c: Zm.theme.components
    readonly property color mark: c.radioColour(selected, enabled)
    signal chosen()

    function activate() {
        if (enabled) root.chosen()
    }

    implicitWidth: label === "" ? 18 : 18 + 8 + text.implicitWidth
    implicitHeight: Math.max(18, text.implicitHeight)
    activeFocusOnTab: enabled
    Accessible.role: Accessible.RadioButton
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: activate()

    Item {
        id: dot
        width: 18
        height: 18
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            anchors.centerIn: parent
            width: 28; height: 28; radius: 14
            visible: root.enabled
            color: root.c.overlay(area.containsMouse, area.pressed, root.activeFocus)
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: root.mark
        }
        Rectangle {
            objectName: "tarvo-radio-dot"
            anchors.centerIn: parent
            width: 8; height: 8; radius: DesktopTokens.borderRadiusSm
            visible: root.selected
            color: root.mark
        }
        TarvoFocusRing { visible: root.activeFocus; target: dot; cornerRadius: 9 }
    }
    ZmLabel {
        id: text
        visible: root.label !== ""
        x: 26
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textStyle: Zm.theme.bodyMedium
        color: root.enabled ? Zm.theme.textPrimary : root.c.disabledContent
    }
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
