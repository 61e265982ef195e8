import QtQuick
import ZmKit
import App

// A selectable tile of a one-of-many group. Without `tappable` it is disabled: half
// opacity, no wash, not focusable.
Item {
    id: root
    objectName: "tarvo-choice"
    default property alias content: inner.data
    property bool selected: false
    property bool tappable: true
    property real paddingH: 16
    property real paddingV: 14
    property string semanticLabel: ""
    readonly property var s: Zm.theme.surfaces
    signal tapped()

    implicitWidth: inner.childrenRect.width + 2 * paddingH
    implicitHeight: inner.childrenRect.height + 2 * paddingV
    // Disabled in the accessibility tree too, not only to the pointer and the keyboard.
    enabled: tappable
    opacity: tappable ? 1 : 0.5
    activeFocusOnTab: tappable
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected
    Accessible.name: semanticLabel
    Accessible.checkable: true
    Accessible.onPressAction: if (root.tappable) root.tapped()

    Rectangle { anchors.fill: parent; radius: DesktopTokens.borderRadiusSm; color: root.s.surface }
    Rectangle {
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusSm
        visible: root.tappable
        color: area.pressed ? root.s.statePressed : area.containsMouse ? root.s.stateHover : "transparent"
    }
    Item {
        id: inner
        anchors.fill: parent
        anchors.leftMargin: root.paddingH
        anchors.rightMargin: root.paddingH
        anchors.topMargin: root.paddingV
        anchors.bottomMargin: root.paddingV
    }
    Rectangle {
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusSm
        color: "transparent"
        border.width: root.selected ? 2 : 1
        border.color: root.selected ? Zm.theme.primaryColor : root.s.line
    }
    TarvoFocusRing { visible: root.activeFocus && root.tappable; target: root; cornerRadius: DesktopTokens.borderRadiusSm }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.tappable
        hoverEnabled: root.tappable
        cursorShape: root.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.tapped()
    }
    Keys.onPressed: (event) => {
        if (!root.tappable) return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (!event.isAutoRepeat) root.tapped()
            event.accepted = true
        }
    }
}
