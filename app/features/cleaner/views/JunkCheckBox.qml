import QtQuick
import ZmKit
import App

// A square checkbox of the junk lists: ticked, partly ticked or empty. It only reports
// taps; its owner decides the new value.
Item {
    id: root
    objectName: "cleaner.junk.checkBox"
    property bool checked: false
    property bool partial: false
    property real boxSize: 20
    signal toggled()

    implicitWidth: boxSize
    implicitHeight: boxSize
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked

    Rectangle {
        anchors.centerIn: parent
        width: root.boxSize - 4
        height: root.boxSize - 4
        radius: 3
        color: root.checked || root.partial ? Zm.theme.primaryColor : "transparent"
        border.width: root.checked || root.partial ? 0 : 1.5
        border.color: Zm.theme.surfaces.inkMuted
        ZmIcon {
            anchors.centerIn: parent
            visible: root.checked || root.partial
            glyph: root.checked ? 57452 : 57628
            size: root.boxSize - 7
            color: Zm.theme.surfaces.onAccent
        }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 3 }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.toggled()
    }
    Keys.onSpacePressed: root.toggled()
}
