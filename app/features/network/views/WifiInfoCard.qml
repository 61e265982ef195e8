import QtQuick
import ZmKit
import App

// The current Wi-Fi connection: name and the connected tag, the signal with its bar and
// quality, then BSSID, security, channel, noise with SNR and the transmit rate. While
// reading, a loading card; without a connection, the not-connected card; when Wi-Fi cannot
// be read at all, the unreadable card.
Item {
    id: root
    objectName: "network.wifi.info"
    property wifiView view
    implicitHeight: view.card === 0 ? connected.height + 28 : 160

    AppCard { anchors.fill: parent; surface: "surface"; emphasis: "standard"; padding: 0 }
    Column {
        id: connected
        objectName: "network.wifi.connection"
        visible: root.view.card === 0
        x: 16
        y: 14
        width: parent.width - 32
        spacing: 10
        Row {
            width: parent.width
            spacing: 8
            ZmIcon { glyph: ZmGlyph.Wifi; size: 18; color: Zm.theme.primaryColor; anchors.verticalCenter: parent.verticalCenter }
            ZmLabel {
                width: Math.min(implicitWidth, parent.width - 26 - tag.width - 16)
                text: root.view.ssid
                textStyle: Zm.theme.titleMedium
                elide: Text.ElideRight
            }
            AppBadge { id: tag; label: L10n.tr.network_wifiConnected; tone: "success"; anchors.verticalCenter: parent.verticalCenter }
        }
        ZmLabel { text: L10n.tr.network_signalStrength; textStyle: Zm.theme.labelMedium; color: Zm.theme.textSecondary }
        Row {
            width: parent.width
            spacing: 10
            Rectangle {
                width: parent.width - signalText.width - 10
                height: 6
                radius: 3
                anchors.verticalCenter: parent.verticalCenter
                color: Zm.theme.surfaces.line
                Rectangle { width: parent.width * root.view.percent; height: parent.height; radius: 3; color: Zm.theme.primaryColor }
            }
            ZmLabel { id: signalText; text: root.view.signal; font.family: ZmFonts.mono; font.weight: Font.Bold }
        }
        ZmLabel { text: root.view.quality; textStyle: Zm.theme.bodySmall; color: Zm.theme.textSecondary; width: parent.width; wrapMode: Text.WordWrap }
        Repeater {
            id: details
            // The labels' column is as wide as its widest label, up to half the card.
            readonly property real labelColumn: {
                let widest = 0
                for (let i = 0; i < count; ++i) {
                    const line = itemAt(i)
                    if (line) widest = Math.max(widest, line.labelNeed)
                }
                return Math.min(Math.ceil(widest), connected.width / 2)
            }
            model: root.view.details
            delegate: NetworkValueLine {
                required property networkValueRow modelData
                width: connected.width
                labelWidth: details.labelColumn
                label: modelData.label
                value: modelData.value
            }
        }
    }
    Column {
        objectName: "network.wifi.loading"
        visible: root.view.card === 1
        anchors.centerIn: parent
        spacing: 8
        TarvoSpinner { width: 20; height: 20; anchors.horizontalCenter: parent.horizontalCenter }
        ZmLabel { text: L10n.tr.common_loading; color: Zm.theme.textSecondary }
    }
    TarvoEmptyState {
        objectName: "network.wifi.notConnected"
        visible: root.view.card === 2
        anchors.fill: parent
        icon: ZmGlyph.Wifi
        title: L10n.tr.network_notConnectedWifi
        message: L10n.tr.network_connectWifiHint
    }
    TarvoEmptyState {
        objectName: "network.wifi.unreadable"
        visible: root.view.card === 3
        anchors.fill: parent
        icon: ZmGlyph.WifiOff
        title: L10n.tr.network_wifiUnreadable
    }
}
