import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The overview: the interfaces with their addresses and the current connection's facts,
// read once each time the tab is shown; two columns from 948 points of width on.
Item {
    id: root
    objectName: "network.overview"
    readonly property networkOverviewView view: Network.overview
    readonly property bool twoColumns: Network.twoColumns(width)
    readonly property real columnWidth: twoColumns ? (width - 16) / 2 : width

    Component.onCompleted: Network.overviewShown()
    Component.onDestruction: Network.overviewHidden()

    Flickable {
        anchors.fill: parent
        contentHeight: layout.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZmScrollBar {}
        Grid {
            id: layout
            width: parent.width
            columns: root.twoColumns ? 2 : 1
            columnSpacing: 16
            rowSpacing: 16
            TarvoCard {
                id: interfacesCard
                objectName: "network.overview.interfaces"
                width: root.columnWidth
                title: L10n.tr.network_interfaces
                Column {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: root.view.interfaces
                        delegate: Row {
                            required property networkValueRow modelData
                            width: parent.width
                            spacing: 8
                            ZmIcon { glyph: ZmGlyph.Network; size: 14; color: Zm.theme.textSecondary }
                            NetworkValueLine {
                                width: parent.width - 22
                                labelWidth: 120
                                label: modelData.label
                                value: modelData.value
                            }
                        }
                    }
                }
            }
            TarvoCard {
                id: connectionCard
                objectName: "network.overview.connection"
                width: root.columnWidth
                title: L10n.tr.network_thisConnection
                TarvoSkeleton {
                    visible: root.view.loadingFacts
                    width: parent.width
                    lineWidths: [0.5, 0.6, 0.7, 0.4, 0.5]
                }
                Column {
                    visible: !root.view.loadingFacts
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: root.view.connection
                        delegate: NetworkValueLine {
                            required property networkValueRow modelData
                            width: parent.width
                            label: modelData.label
                            value: modelData.value
                        }
                    }
                }
            }
        }
    }
}
