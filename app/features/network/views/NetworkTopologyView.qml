import QtQuick
import ZmKit
import App

// The star map with a hit target per device and, while a device is selected, its details
// panel below. Pointing highlights a device; a click, Space or Enter selects it; a click on
// empty space clears the selection.
Item {
    id: root
    objectName: "network.topology"
    property devicesView view
    property int hoveredIndex: -2
    property int selectedIndex: -2
    // Read again with every new scan result: an index past the end shows no panel.
    readonly property bool panelShown: { void view.peripherals; return Network.hasMapDevice(selectedIndex) }
    readonly property deviceCardView selected: { void view.peripherals; return Network.mapDevice(selectedIndex) }
    readonly property var s: Zm.theme.surfaces

    Item {
        id: area
        width: parent.width
        height: parent.height - (root.panelShown ? panel.height + 12 : 0)
        MouseArea {
            anchors.fill: parent
            onClicked: root.selectedIndex = -2
        }
        NetworkTopologyItem {
            id: map
            objectName: "network.topology.map"
            anchors.fill: parent
            hasGateway: root.view.hasGateway
            gateway: root.view.gateway
            peripherals: root.view.peripherals
            hoveredIndex: root.hoveredIndex
            selectedIndex: root.selectedIndex
            lineColor: root.s.line
            fillColor: root.s.surface
            foregroundColor: root.s.ink
            secondaryColor: root.s.inkMuted
            accentColor: Zm.theme.primaryColor
            fontFamily: ZmFonts.mono
        }
        TopologyTarget {
            visible: root.view.hasGateway
            device: root.view.gateway
            x: map.center.x - width / 2
            y: map.center.y - height / 2
            selected: root.selectedIndex === -1
            onHover: (inside) => root.hover(-1, inside)
            onActivated: root.selectedIndex = -1
        }
        Repeater {
            model: root.view.peripherals
            delegate: TopologyTarget {
                required property deviceCardView modelData
                required property int index
                device: modelData
                x: (map.positions[index] || Qt.point(0, 0)).x - width / 2
                y: (map.positions[index] || Qt.point(0, 0)).y - height / 2
                selected: root.selectedIndex === index
                onHover: (inside) => root.hover(index, inside)
                onActivated: root.selectedIndex = index
            }
        }
    }
    DevicePanel {
        id: panel
        objectName: "network.topology.panel"
        visible: root.panelShown
        anchors.bottom: parent.bottom
        width: parent.width
        device: root.selected
        onClosed: root.selectedIndex = -2
    }

    function hover(index, inside) {
        if (inside) hoveredIndex = index
        else if (hoveredIndex === index) hoveredIndex = -2
    }
}
