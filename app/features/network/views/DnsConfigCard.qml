import QtQuick
import ZmKit
import App

// The DNS configuration: the servers and search domains, a reload button, or the note that
// it could not be read with the failure of the last reading.
TarvoCard {
    id: root
    objectName: "network.dns.config"
    property dnsView view
    title: L10n.tr.network_dnsConfig
    trailing: [
        TarvoSpinner { visible: root.view.loadingConfig; width: 16; height: 16 },
        TarvoIconButton {
            objectName: "network.dns.reload"
            visible: !root.view.loadingConfig
            icon: ZmGlyph.RefreshCw
            tooltip: L10n.tr.network_reloadDnsConfig
            Accessible.role: Accessible.Button
            Accessible.name: L10n.tr.network_reloadDnsConfig
            Accessible.onPressAction: Network.reloadDnsConfig()
            onClicked: Network.reloadDnsConfig()
        }
    ]
    Column {
        width: parent.width
        spacing: 8
        Repeater {
            id: configLines
            // The labels' column is as wide as its widest label, up to half the card.
            readonly property real labelColumn: {
                let widest = 110
                for (let i = 0; i < count; ++i) {
                    const line = itemAt(i)
                    if (line) widest = Math.max(widest, line.labelNeed)
                }
                return Math.min(Math.ceil(widest), root.width / 2)
            }
            model: root.view.configRows
            delegate: NetworkValueLine {
                required property networkValueRow modelData
                width: parent.width
                labelWidth: configLines.labelColumn
                wrap: true
                label: modelData.label
                value: modelData.value
            }
        }
        ZmLabel {
            visible: root.view.configUnavailable
            text: L10n.tr.network_dnsConfigUnavailable
            color: Zm.theme.textSecondary
        }
        AppAlert {
            objectName: "network.dns.config.error"
            visible: root.view.configError !== ""
            width: parent.width
            tone: "error"
            message: root.view.configError
        }
    }
}
