import QtQuick
import ZmKit
import App

// A quick link of the About dialog: a glyph of 18 over an 11-point label, the whole area
// clickable, the hover wash fading in over 120 ms.
Item {
    id: root
    property int glyph: 0
    property string label: ""
    signal tapped()

    implicitHeight: 60
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: label
    Accessible.onPressAction: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Zm.theme.nestedSurface
    }
    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Zm.theme.hoverOverlay
        opacity: area.containsMouse ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: ZmMotion.duration(120); easing.type: Easing.OutCubic } }
    }
    Column {
        anchors.centerIn: parent
        spacing: 6
        ZmIcon { anchors.horizontalCenter: parent.horizontalCenter; glyph: root.glyph; size: 18; color: Zm.theme.textSecondary }
        ZmLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            font.pixelSize: 11
            color: Zm.theme.textPrimary
        }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 4 }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
    Keys.onPressed: (event) => {
        if (TarvoControls.activates(event.key, false)) {
            if (!event.isAutoRepeat) root.tapped()
            event.accepted = true
        }
    }
}
