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
    // The protocol and state columns keep their width; the address columns take what their
    // longest endpoint and heading need while the process and location keep their heading's
    // width (at least 90 pixels), the shorter need first where both do not fit (a longer
    // endpoint wraps); the process and location share the rest.
    readonly property real room: table.width - 16
    readonly property real processLeast: Math.max(90, headingNeed(0))
    readonly property real locationLeast: Math.max(90, headingNeed(4))
    readonly property real addressRoom: room - 50 - 100 - processLeast - locationLeast
    readonly property real localNeed: Math.max(endpoints.advanceWidth(view.widestLocal) + 12,
                                               headingNeed(2))
    readonly property real remoteNeed: Math.max(endpoints.advanceWidth(view.widestRemote) + 12,
                                                headingNeed(3))
    readonly property real localWidth: {
        if (localNeed + remoteNeed <= addressRoom) return localNeed
        const half = addressRoom / 2
        if (localNeed <= half) return localNeed
        return remoteNeed <= half ? addressRoom - remoteNeed : half
    }
    readonly property real remoteWidth: localNeed + remoteNeed <= addressRoom
                                        ? remoteNeed : addressRoom - localWidth
    readonly property var widths: {
        const rest = room - 50 - 100 - localWidth - remoteWidth
        const process = Math.max(processLeast, Math.min(220, rest - locationLeast, rest / 2))
        return [process, 50, localWidth, remoteWidth, rest - process, 100]
    }

    // A heading's label with room for the sort arrow.
    function headingNeed(index) {
        return index < view.headers.length ? headingFont.advanceWidth(view.headers[index].label) + 28 : 0
    }

    FontMetrics {
        id: endpoints
        font.family: ZmFonts.mono
        font.pixelSize: 11
    }
    // The headings' font, as SortableHeader draws them.
    FontMetrics {
        id: headingFont
        font.family: Zm.theme.labelSmall.family !== "" ? Zm.theme.labelSmall.family : Qt.application.font.family
        font.pixelSize: Zm.theme.labelSmall.size
        font.weight: Font.Bold
        font.letterSpacing: Zm.theme.labelSmall.letterSpacing
    }

    Component.onCompleted: Network.connectionsShown()
    Component.onDestruction: Network.connectionsHidden()

    // The filter field beside the other controls, or on a line of its own above them when
    // beside them its hint would be cut.
    Item {
        id: toolbar
        readonly property real fieldNeed: Math.max(120, hintMetrics.advanceWidth + filterField.leftPadding
                                                        + filterField.rightPadding + 4)
        readonly property bool stacked: fieldNeed + 10 + toolRow.width > width - 24
        width: parent.width
        height: stacked ? filterField.height + toolRow.height + 32 : 56
        AppCard { anchors.fill: parent; surface: "surface"; emphasis: "standard"; padding: 0 }
        TextMetrics {
            id: hintMetrics
            font: filterField.font
            text: filterField.placeholderText
        }
        TarvoTextField {
            id: filterField
            objectName: "network.connections.filter"
            x: 12
            y: toolbar.stacked ? 12 : (toolbar.height - height) / 2
            width: toolbar.stacked ? toolbar.width - 24 : toolbar.width - 34 - toolRow.width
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
        Row {
            id: toolRow
            x: toolbar.stacked ? 12 : toolbar.width - 12 - width
            y: toolbar.stacked ? filterField.y + filterField.height + 8 : (toolbar.height - height) / 2
            spacing: 10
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
                    height: Math.max(30, headings.height + 2)
                    Row {
                        id: headings
                        x: 8
                        Repeater {
                            model: root.view.headers
                            delegate: SortableHeader {
                                required property networkColumnHeader modelData
                                required property int index
                                header: modelData
                                width: root.widths[index]
                                anchors.verticalCenter: parent.verticalCenter
                                alignment: index === 1 || index === 5 ? Text.AlignHCenter : Text.AlignLeft
                                onSort: (column) => Network.sortConnectionsBy(column)
                            }
                        }
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Zm.theme.surfaces.line }
                }
                delegate: ConnectionRowItem {
                    width: table.width
                    widths: root.widths
                    last: index === table.count - 1
                }
            }
        }
    }
}
