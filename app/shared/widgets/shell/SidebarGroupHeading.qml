import QtQuick
import ZmKit
import App

// A group's heading: capitals when the sidebar is wide, a thin line when it is not.
Item {
    id: root
    objectName: "sidebar-group-heading"
    property string heading: ""
    property string headingCaps: ""
    property bool wide: true
    height: wide ? 28 : 17
    Accessible.role: Accessible.Heading
    Accessible.name: heading

    ZmLabel {
        visible: root.wide
        x: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        width: parent.width - 24
        textStyle: Zm.theme.mono(10, Zm.theme.surfaces.inkMuted, 1.2)
        font.letterSpacing: 1.0
        text: root.headingCaps
        maximumLineCount: 1
        clip: true
    }
    Rectangle {
        visible: !root.wide
        x: 14
        width: parent.width - 28
        height: 1
        anchors.verticalCenter: parent.verticalCenter
        color: Zm.theme.surfaces.line
    }
}
