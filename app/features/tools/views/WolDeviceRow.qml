import QtQuick
import ZmKit
import App

// One saved device: icon, name over MAC, the last wake, a wake button and a remove button;
// the row takes the hover colour under the pointer.
Item {
    id: root
    objectName: "tools.wol.device." + row.index
    property wolDeviceRowView row
    property string wakeLabel: ""
    property string removeTip: ""
    property bool sending: false
    signal woken()
    signal removed()
    height: 52
    Accessible.role: Accessible.ListItem
    Accessible.name: row.name + ", " + row.mac

    Rectangle {
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusSm
        color: hover.hovered ? Zm.theme.hoverOverlay : "transparent"
    }
    HoverHandler {
        id: hover
    }
    ZmIcon {
        id: icon
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        glyph: ZmGlyph.Monitor
        size: 18
        color: Zm.theme.textSecondary
    }
    Column {
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: lastWake.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        ZmLabel {
            width: parent.width
            text: root.row.name
            textStyle: Zm.theme.bodyMedium
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        ZmLabel {
            width: parent.width
            text: root.row.mac
            textStyle: Zm.theme.bodySmall
            font.family: ZmFonts.mono
            font.letterSpacing: 0.5
            color: Zm.theme.textSecondary
        }
    }
    ZmLabel {
        id: lastWake
        objectName: "tools.wol.lastWake." + root.row.index
        width: 100
        anchors.right: wake.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: root.row.lastWake
        textStyle: Zm.theme.bodySmall
        color: Zm.theme.textSecondary
    }
    TarvoButton {
        id: wake
        objectName: "tools.wol.wakeDevice." + root.row.index
        anchors.right: remove.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.wakeLabel
        enabled: !root.sending
        onClicked: root.woken()
    }
    TarvoIconButton {
        id: remove
        objectName: "tools.wol.remove." + root.row.index
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        icon: ZmGlyph.Trash2
        tooltip: root.removeTip
        onClicked: root.removed()
    }
}
