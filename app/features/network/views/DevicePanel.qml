import QtQuick
import ZmKit
import App

// The selected device under the map: its glyph, name, status and kind badge, then its
// addresses and manufacturer; a close button clears the selection.
Item {
    id: root
    objectName: "network.devicePanel"
    property deviceCardView device
    signal closed()
    implicitHeight: 64

    AppCard { anchors.fill: parent; surface: "surface"; emphasis: "standard"; padding: 0 }
    ZmIcon {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.device.glyph
        size: 20
        color: Zm.theme.textSecondary
    }
    Column {
        x: 48
        width: parent.width - x - closeButton.width - 28
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Row {
            spacing: 8
            ZmLabel { text: root.device.name; textStyle: Zm.theme.titleSmall; elide: Text.ElideRight }
            ZmLabel {
                text: root.device.status
                font.pixelSize: 10
                font.weight: Font.Bold
                color: root.device.online ? Zm.theme.statusSuccess : Zm.theme.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
            AppBadge { label: root.device.kind; tone: "neutral"; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            width: parent.width
            spacing: 12
            ZmLabel { id: ipText; text: root.device.ip; font.family: ZmFonts.mono; font.pixelSize: 11; color: Zm.theme.textSecondary }
            ZmLabel {
                id: macText
                visible: root.device.mac !== ""
                text: root.device.mac
                font.family: ZmFonts.mono
                font.pixelSize: 11
                color: Zm.theme.textSecondary
            }
            ZmLabel {
                visible: root.device.vendor !== ""
                width: Math.max(0, parent.width - ipText.width - (macText.visible ? macText.width + 12 : 0) - 12)
                text: root.device.vendor
                textStyle: Zm.theme.bodySmall
                elide: Text.ElideRight
            }
        }
    }
    TarvoIconButton {
        id: closeButton
        objectName: "network.devicePanel.close"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        icon: ZmGlyph.X
        tooltip: L10n.tr.network_closeDevicePanel
        Accessible.role: Accessible.Button
        Accessible.name: L10n.tr.network_closeDevicePanel
        Accessible.onPressAction: root.closed()
        onClicked: root.closed()
    }
}
