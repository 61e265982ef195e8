import QtQuick
import QtQuick.Controls
import ZmKit
import App

// Connections: the filters, the count, the refresh switches, the error, and the table of
// open connections with where their remote addresses are (or the empty view). The list is
// read at once and every 5 seconds while the tab is shown.
Item {
    id: root
    objectName: "network.connections"
    readonly property connectionsView view: Network.connections
    // Process, protocol, location and state columns; the two addresses share the rest.
    readonly property var widths: [150, 50, 140, 110]
    readonly property real addressWidth: (table.width - 16 - 450) / 2

    Component.onCompleted: Network.connectionsShown()
    Component.onDestruction: Network.connectionsHidden()

    Item {
        id: toolbar
        width: parent.width
        height: 56
        AppCard { anchors.fill: parent; surface: "surface"; emphasis: "standard"; padding: 0 }
        Row {
            id: toolRow
            x: 12
            width: parent.width - 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            readonly property real fixed: protocolBox.width + stateBox.width + countRow.width
                                          + pollButton.width + refreshButton.width + 5 * spacing
            TarvoTextField {
                objectName: "network.connections.filter"
                width: Math.max(120, toolRow.width - toolRow.fixed)
                placeholderText: L10n.tr.network_filterByProcess
                leftPadding: 30
                onTextEdited: Network.setProcessFilter(text)
                ZmIcon {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: ZmGlyph.Search
                    size: 14
                    color: Zm.theme.textSecondary
                }
            }
            TarvoDropdown {
                id: protocolBox
                objectName: "network.connections.protocol"
                width: 100
                items: root.view.protocols
                value: root.view.protocol
                accessibleName: L10n.tr.network_protocol
                onChosen: (value) => Network.setProtocolFilter(value)
            }
            TarvoDropdown {
                id: stateBox
                objectName: "network.connections.state"
                width: 140
                items: root.view.states
                value: root.view.state
                accessibleName: L10n.tr.network_state
                onChosen: (value) => Network.setStateFilter(value)
            }
            Row {
                id: countRow
                spacing: 6
                anchors.verticalCenter: parent.verticalCenter
                TarvoSpinner {
                    visible: root.view.polling
                    width: 14
                    height: 14
                    anchors.verticalCenter: parent.verticalCenter
                }
                ZmLabel {
                    objectName: "network.connections.count"
                    text: root.view.count
                    font.weight: Font.Bold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            TarvoIconButton {
                id: pollButton
                objectName: "network.connections.poll"
                anchors.verticalCenter: parent.verticalCenter
                icon: root.view.pollIcon
                tooltip: root.view.pollTooltip
                Accessible.role: Accessible.Button
                Accessible.name: root.view.pollTooltip
                Accessible.onPressAction: Network.togglePolling()
                onClicked: Network.togglePolling()
            }
            TarvoIconButton {
                id: refreshButton
                objectName: "network.connections.refresh"
                anchors.verticalCenter: parent.verticalCenter
                icon: ZmGlyph.RefreshCw
                tooltip: L10n.tr.network_refreshNow
                Accessible.role: Accessible.Button
                Accessible.name: L10n.tr.network_refreshNow
                Accessible.onPressAction: Network.refreshConnections()
                onClicked: Network.refreshConnections()
            }
        }
    }
    AppAlert {
        id: alert
        objectName: "network.connections.error"
        visible: root.view.error !== ""
        anchors.top: toolbar.bottom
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
            objectName: "network.connections.empty"
            visible: !root.view.showTable
            anchors.fill: parent
            icon: ZmGlyph.Plug
            title: root.view.emptyText
        }
        Item {
            visible: root.view.showTable
            anchors.fill: parent
            AppCard { anchors.fill: parent; surface: "surface"; emphasis: "standard"; padding: 0 }
            ListView {
                id: table
                objectName: "network.connections.rows"
                anchors.fill: parent
                anchors.margins: 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ZmScrollBar {}
                model: Network.connectionRows
                header: Item {
                    width: table.width
                    height: 30
                    Row {
                        x: 8
                        height: parent.height
                        Repeater {
                            model: root.view.headers
                            delegate: SortableHeader {
                                required property networkColumnHeader modelData
                                required property int index
                                header: modelData
                                width: root.columnWidth(index)
                                height: parent.height
                                alignment: index === 1 || index === 5 ? Text.AlignHCenter : Text.AlignLeft
                                onSort: (column) => Network.sortConnectionsBy(column)
                            }
                        }
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Zm.theme.surfaces.line }
                }
                delegate: ConnectionRowItem {
                    width: table.width
                    widths: [root.columnWidth(0), root.columnWidth(1), root.columnWidth(2),
                             root.columnWidth(3), root.columnWidth(4), root.columnWidth(5)]
                    last: index === table.count - 1
                }
            }
        }
    }

    function columnWidth(index) {
        if (index === 0) return widths[0]
        if (index === 1) return widths[1]
        if (index === 2 || index === 3) return addressWidth
        return index === 4 ? widths[2] : widths[3]
    }
}
