import QtQuick
import ZmKit
import App

// The full-width card that opens the file chooser; it takes clicks only, no dropped files.
Item {
    id: root
    objectName: "tools.shredder.pick"
    property string hint: ""
    property string warning: ""
    signal tapped()

    implicitHeight: 96
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: hint
    Accessible.description: warning
    Accessible.onPressAction: root.tapped()
    Keys.onPressed: (event) => {
        if (TarvoControls.activates(event.key, false)) {
            if (!event.isAutoRepeat) root.tapped()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusSm
        color: area.containsMouse ? Zm.theme.hoverOverlay : Zm.theme.nestedSurface
        border.width: 1
        border.color: Zm.theme.borderColor
    }
    Column {
        anchors.centerIn: parent
        spacing: 4
        ZmIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: ZmGlyph.Trash2
            size: 22
            color: Zm.theme.textSecondary
        }
        ZmLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.hint
            textStyle: Zm.theme.bodyMedium
            Accessible.ignored: true
        }
        ZmLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.warning
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.statusCritical
            Accessible.ignored: true
        }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: DesktopTokens.borderRadiusSm }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
