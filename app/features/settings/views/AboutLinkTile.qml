import QtQuick
import ZmKit
import App

// A link row of the About section: glyph, label and a trailing arrow; the hover wash fades
// in over 120 ms.
Item {
    id: root
    property int glyph: 0
    property string label: ""
    signal tapped()

    implicitHeight: 44
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: label
    Accessible.onPressAction: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Zm.theme.hoverOverlay
        opacity: area.containsMouse ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: ZmMotion.duration(120); easing.type: Easing.OutCubic } }
    }
    ZmIcon {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.glyph
        size: 16
        color: Zm.theme.textSecondary
    }
    ZmLabel {
        x: 40
        width: parent.width - 40 - 36
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textStyle: Zm.theme.bodyMedium
        color: Zm.theme.textPrimary
        elide: Text.ElideRight
    }
    ZmIcon {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        glyph: ZmGlyph.ChevronRight
        size: 14
        color: Zm.theme.textSecondary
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
