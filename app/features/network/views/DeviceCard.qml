import QtQuick
import QtQuick.Controls
import ZmKit
import App

// One device: its kind's glyph, name and status, address and hardware address, the
// manufacturer and the kind; a copy button while the pointer is over it and a context
// menu of copy actions on a secondary click.
Item {
    id: root
    objectName: "network.device"
    property deviceCardView device
    property bool hovered: hover.hovered
    implicitHeight: 64
    Accessible.role: Accessible.ListItem
    Accessible.name: device.spoken

    AppCard { anchors.fill: parent; surface: "surface"; emphasis: "standard"; padding: 0 }
    HoverHandler { id: hover }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (point) => {
            menu.x = point.position.x
            menu.y = point.position.y
            menu.open()
        }
    }
    ZmIcon {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.device.glyph
        size: 20
        color: Zm.theme.textSecondary
    }
    Column {
        x: 48
        width: parent.width - x - sideColumn.width - copyButton.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Row {
            width: parent.width
            spacing: 8
            ZmLabel {
                objectName: "network.device.name"
                width: Math.min(implicitWidth, parent.width - statusText.width - 8)
                text: root.device.name
                textStyle: Zm.theme.titleSmall
                elide: Text.ElideRight
            }
            ZmLabel {
                id: statusText
                text: root.device.status
                font.pixelSize: 10
                font.weight: Font.Bold
                color: root.device.online ? Zm.theme.statusSuccess : Zm.theme.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Row {
            spacing: 12
            ZmLabel { text: root.device.ip; font.family: ZmFonts.mono; font.pixelSize: 11; color: Zm.theme.textSecondary }
            ZmLabel {
                visible: root.device.mac !== ""
                text: root.device.mac
                font.family: ZmFonts.mono
                font.pixelSize: 11
                color: Zm.theme.textSecondary
            }
        }
    }
    Column {
        id: sideColumn
        anchors.right: copyButton.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        ZmLabel {
            anchors.right: parent.right
            visible: root.device.vendor !== ""
            text: root.device.vendor
            textStyle: Zm.theme.bodySmall
        }
        ZmLabel {
            anchors.right: parent.right
            text: root.device.kind
            textStyle: Zm.theme.labelSmall
            color: Zm.theme.textSecondary
        }
    }
    TarvoIconButton {
        id: copyButton
        objectName: "network.device.copy"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        opacity: root.hovered || activeFocus ? 1 : 0
        icon: ZmGlyph.Copy
        tooltip: L10n.tr.network_copyIpAddress
        Accessible.role: Accessible.Button
        Accessible.name: L10n.tr.network_copyIpAddress
        Accessible.onPressAction: Network.copyText(root.device.ip)
        onClicked: Network.copyText(root.device.ip)
    }
    TarvoMenu {
        id: menu
        objectName: "network.device.menu"
        items: root.device.copyActions.map(action => ({ label: action.label, icon: ZmGlyph.Copy }))
        onChosen: (index) => Network.copyText(root.device.copyActions[index].value)
    }
}
