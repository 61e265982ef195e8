import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The overview: the live throughput with its chart, the interfaces with their addresses,
// the current connection's facts (read once each time the tab is shown) and the totals
// since boot; two columns from 948 points of width on.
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
            Column {
                width: root.columnWidth
                spacing: 16
                TarvoCard {
                    objectName: "network.overview.throughput"
                    width: parent.width
                    title: L10n.tr.network_throughput
                    Column {
                        width: parent.width
                        spacing: 10
                        Row {
                            spacing: 32
                            Repeater {
                                model: root.view.rates
                                delegate: NetworkRate {
                                    required property networkRateFigure modelData
                                    figure: modelData
                                }
                            }
                        }
                        ZmLabel {
                            width: parent.width
                            text: L10n.tr.network_last5min
                            textStyle: Zm.theme.bodySmall
                            color: Zm.theme.textSecondary
                            wrapMode: Text.WordWrap
                        }
                        Item {
                            width: parent.width
                            height: 150
                            ThroughputChart {
                                objectName: "network.overview.chart"
                                anchors.fill: parent
                                visible: root.view.chartShown
                                inValues: root.view.inPoints
                                outValues: root.view.outPoints
                                rangeTop: root.view.chartTop
                                inColor: Zm.theme.primaryColor
                                outColor: Zm.theme.textSecondary
                                gridColor: Zm.theme.surfaces.line
                            }
                        }
                    }
                }
                TarvoCard {
                    objectName: "network.overview.interfaces"
                    width: parent.width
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
            }
            Column {
                width: root.columnWidth
                spacing: 16
                TarvoCard {
                    objectName: "network.overview.connection"
                    width: parent.width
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
                TarvoCard {
                    objectName: "network.overview.totals"
                    width: parent.width
                    title: L10n.tr.network_totalsSinceBoot
                    Column {
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: root.view.totals
                            delegate: NetworkValueLine {
                                required property networkValueRow modelData
                                objectName: "network.overview.total." + index
                                required property int index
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
}
