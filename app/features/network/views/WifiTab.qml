import QtQuick
import QtQuick.Controls
import ZmKit
import App

// Wi-Fi: the refresh button, the error, the current connection (or the loading and
// not-connected cards) beside or above the nearby networks. Read when the tab is made and
// on Refresh or Scan only.
Item {
    id: root
    objectName: "network.wifi"
    readonly property wifiView view: Network.wifi

    Component.onCompleted: Network.wifiShown()

    Item {
        id: header
        width: parent.width
        height: 36
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.tr.network_wifiInformation
            textStyle: Zm.theme.titleMedium
            Accessible.role: Accessible.Heading
        }
        TarvoButton {
            objectName: "network.wifi.refresh"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            kind: "secondary"
            icon: ZmGlyph.RefreshCw
            busy: root.view.busy
            enabled: !root.view.busy
            text: L10n.tr.common_refresh
            onClicked: Network.refreshWifi()
        }
    }
    AppAlert {
        id: alert
        objectName: "network.wifi.error"
        visible: root.view.error !== ""
        anchors.top: header.bottom
        anchors.topMargin: visible ? 12 : 0
        width: parent.width
        height: visible ? implicitHeight : 0
        tone: "error"
        message: root.view.error
    }
    // Beside each other while the nearby list keeps room for whole names; in a narrower
    // window the current connection sits above the nearby networks and the two scroll
    // together.
    readonly property bool stacked: width < 340 + 16 + 520
    Flickable {
        id: body
        objectName: "network.wifi.body"
        anchors.top: alert.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: root.stacked ? nearby.y + nearby.height : height
        interactive: root.stacked
        clip: root.stacked
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZmScrollBar {}

        WifiInfoCard {
            id: infoCard
            width: root.stacked ? body.width - 12 : 340
            view: root.view
        }
        Item {
            id: nearby
            objectName: "network.wifi.nearby"
            x: root.stacked ? 0 : infoCard.width + 16
            y: root.stacked ? infoCard.height + 16 : 0
            width: root.stacked ? infoCard.width : body.width - x
            height: !root.stacked ? body.height
                    : root.view.showList ? list.y + list.contentHeight + 12 : 220
            AppCard { anchors.fill: parent; surface: "surface"; emphasis: "standard"; padding: 0 }
            Item {
                id: nearbyHeader
                x: 16
                y: 12
                width: parent.width - 32
                height: 32
                Row {
                    width: parent.width - scanButton.width - 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    ZmLabel {
                        width: Math.min(implicitWidth,
                                        parent.width - (countLabel.visible ? countLabel.width + parent.spacing : 0))
                        text: L10n.tr.network_nearbyNetworks
                        textStyle: Zm.theme.titleMedium
                        elide: Text.ElideRight
                        Accessible.role: Accessible.Heading
                    }
                    ZmLabel {
                        id: countLabel
                        objectName: "network.wifi.count"
                        visible: root.view.networkCount !== ""
                        text: root.view.networkCount
                        font.weight: Font.Bold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                TarvoButton {
                    id: scanButton
                    objectName: "network.wifi.scan"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    kind: "text"
                    icon: ZmGlyph.Search
                    busy: root.view.scanning
                    enabled: !root.view.scanning
                    text: root.view.scanLabel
                    onClicked: Network.scanWifi()
                }
            }
            TarvoEmptyState {
                objectName: "network.wifi.nearbyEmpty"
                visible: !root.view.showList
                anchors.top: nearbyHeader.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                icon: ZmGlyph.Wifi
                title: root.view.nearbyEmpty
            }
            ListView {
                id: list
                objectName: "network.wifi.networks"
                visible: root.view.showList
                anchors.top: nearbyHeader.bottom
                anchors.topMargin: 8
                height: root.stacked ? contentHeight : parent.height - y - 12
                x: 12
                width: parent.width - 24
                clip: true
                interactive: !root.stacked
                spacing: 4
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ZmScrollBar {}
                model: root.view.networks
                delegate: NearbyNetworkItem {
                    required property nearbyNetworkRow modelData
                    width: list.width - 10
                    network: modelData
                }
            }
        }
    }
}
