import QtQuick
import ZmKit
import App

// The invisible 28-point hit target of one device on the map: a button named by the
// device and its status, selected with its device, its whole name in a tooltip; a focus
// ring while it has the focus.
Item {
    id: root
    objectName: "network.topology.target"
    property deviceCardView device
    property bool selected: false
    signal hover(bool inside)
    signal activated()
    width: 28
    height: 28
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: device.spoken
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: root.activated()
    Keys.onPressed: (event) => {
        if (event.modifiers !== Qt.NoModifier) return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            root.activated()
            event.accepted = true
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onContainsMouseChanged: root.hover(containsMouse)
        onClicked: root.activated()
    }
    // The map cuts a long label at its end; the whole name shows here.
    ZmToolTip { visible: pointer.containsMouse || root.activeFocus; text: root.device.name }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 14 }
}
