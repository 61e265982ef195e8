import QtQuick
import QtQuick.Controls
import ZmKit
import App

// Devices: the discovery card, the list/map switch in a narrow window, the error, and the
// device cards with the map beside them from 1400 points of window width on.
Item {
    id: root
    objectName: "network.devices"
    readonly property devicesView view: Network.devices
    readonly property bool wide: Network.wideDevices(Window.width)
    property bool mapMode: false

    Item {
        id: headerCard
        objectName: "network.devices.header"
        width: parent.width
        // Grows when the subtitle wraps in a narrow window.
        height: Math.max(64, titles.height + 24)
        AppCard { anchors.fill: parent; surface: "surface"; emphasis: "standard"; padding: 0 }
        ZmIcon { x: 16; anchors.verticalCenter: parent.verticalCenter; glyph: ZmGlyph.Network; size: 20; color: Network.accent(Zm.theme.isDark) }
        Flow {
            id: titles
            x: 48
            width: parent.width - x - actions.width - 28
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ZmLabel {
                width: Math.min(implicitWidth, titles.width)
                text: L10n.tr.network_localDiscovery
                textStyle: Zm.theme.titleSmall
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            ZmLabel {
                width: Math.min(implicitWidth, titles.width)
                text: L10n.tr.network_localDiscoverySubtitle
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
            }
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            ZmLabel {
                objectName: "network.devices.count"
                visible: !root.view.empty
                text: root.view.count
                font.weight: Font.Bold
                anchors.verticalCenter: parent.verticalCenter
            }
            TarvoButton {
                objectName: "network.devices.discover"
                icon: root.view.scanning ? ZmGlyph.Loader : ZmGlyph.Search
                busy: root.view.scanning
                enabled: !root.view.scanning
                text: root.view.scanLabel
                onClicked: Network.discoverDevices()
            }
        }
    }
    Row {
        id: modeChips
        objectName: "network.devices.modes"
        visible: !root.wide && !root.view.empty
        anchors.top: headerCard.bottom
        anchors.topMargin: 12
        height: visible ? implicitHeight : 0
        spacing: 8
        TarvoChip {
            objectName: "network.devices.mode.list"
            label: L10n.tr.network_viewList
            icon: ZmGlyph.List
            selected: !root.mapMode
            onTapped: root.mapMode = false
        }
        TarvoChip {
            objectName: "network.devices.mode.topology"
            label: L10n.tr.network_viewTopology
            icon: ZmGlyph.Network
            selected: root.mapMode
            onTapped: root.mapMode = true
        }
    }
    AppAlert {
        id: alert
        objectName: "network.devices.error"
        visible: root.view.error !== ""
        anchors.top: modeChips.bottom
        anchors.topMargin: visible ? 12 : 0
        width: parent.width
        height: visible ? implicitHeight : 0
        tone: "error"
        message: root.view.error
    }
    Item {
        id: body
        anchors.top: alert.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        TarvoEmptyState {
            objectName: "network.devices.empty"
            visible: root.view.empty
            anchors.fill: parent
            icon: ZmGlyph.Network
            title: root.view.emptyTitle
            message: root.view.emptyMessage
        }
        ListView {
            id: list
            objectName: "network.devices.list"
            visible: !root.view.empty && (root.wide || !root.mapMode)
            width: root.wide ? parent.width - 440 - 16 : parent.width
            height: parent.height
            clip: true
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ZmScrollBar {}
            model: root.view.devices
            delegate: DeviceCard {
                required property deviceCardView modelData
                width: list.width - 12
                device: modelData
            }
        }
        NetworkTopologyView {
            objectName: "network.devices.map"
            visible: !root.view.empty && (root.wide || root.mapMode)
            anchors.right: parent.right
            width: root.wide ? 440 : parent.width
            height: parent.height
            view: root.view
        }
    }
}
