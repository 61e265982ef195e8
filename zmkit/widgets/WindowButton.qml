import QtQuick
import ZmKit

// One window button of a title bar: a glyph in a box as high as the bar, a button to the
// keyboard and to assistive technology, pressed by click, Space, Return or the press action.
Item {
    id: root
    property int glyph: 0
    property string name: ""
    // The close button turns to the error colour under the pointer, as desktops draw it.
    property bool closes: false
    signal tapped()

    implicitWidth: 40
    implicitHeight: 32
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.name
    Accessible.onPressAction: root.tapped()

    readonly property bool alarming: root.closes && (area.containsMouse || area.pressed)
    Rectangle {
        anchors.fill: parent
        color: root.alarming ? Qt.darker(Zm.theme.statusError, area.pressed ? 1.2 : 1.0)
             : area.pressed ? Zm.theme.pressOverlay
             : area.containsMouse ? Zm.theme.kitHoverOverlay : "transparent"
    }
    ZmIcon {
        anchors.centerIn: parent
        glyph: root.glyph
        size: 14
        color: root.alarming ? "#FFFFFF" : Zm.theme.iconColor
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.tapped()
    }
    // Inside the box: the bar lies along the window's edge, which would cut a ring outside it.
    ZmFocusRing {
        visible: root.activeFocus
        x: 2
        y: 2
        width: root.width - 4
        height: root.height - 4
    }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (!event.isAutoRepeat) root.tapped()
            event.accepted = true
        }
    }
}
