import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The ping tool: host, start/stop and reset; the count chips and recent hosts; the error;
// the latency chart of the newest fifty results; the statistics bar.
Item {
    id: root
    objectName: "tools.ping"
    readonly property var tool: Tools.ping
    readonly property pingToolView view: tool ? tool.view : emptyView
    property pingToolView emptyView

    Component.onCompleted: host.text = root.view.host

    function startStop() {
        if (root.tool) root.tool.startStop(host.text)
    }

    Column {
        id: controls
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 8
        Row {
            width: parent.width
            spacing: 8
            TarvoTextField {
                id: host
                objectName: "tools.ping.host"
                width: parent.width - startStop.width - reset.width - 2 * 8
                placeholderText: root.view.hostHint
                font.family: ZmFonts.mono
                enabled: !root.view.running
                Accessible.name: root.view.hostHint
                onAccepted: root.startStop()
            }
            TarvoButton {
                id: startStop
                objectName: "tools.ping.startStop"
                icon: root.view.running ? ZmGlyph.Square : ZmGlyph.Activity
                text: root.view.startStopLabel
                onClicked: root.startStop()
            }
            TarvoIconButton {
                id: reset
                objectName: "tools.ping.reset"
                anchors.verticalCenter: parent.verticalCenter
                icon: ZmGlyph.RefreshCw
                tooltip: root.view.resetTip
                enabled: !root.view.running
                onClicked: {
                    root.tool.reset()
                    host.text = ""
                }
            }
        }
        Item {
            width: parent.width
            height: 30
            Row {
                id: counts
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ZmLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.view.countLabel
                    textStyle: Zm.theme.bodySmall
                    color: Zm.theme.textSecondary
                }
                Repeater {
                    model: root.view.counts
                    delegate: TarvoChip {
                        required property pingCountChip modelData
                        objectName: "tools.ping.count." + modelData.count
                        label: modelData.label
                        selected: modelData.selected
                        enabled: !root.view.running
                        onTapped: root.tool.chooseCount(modelData.count)
                    }
                }
            }
            Flickable {
                id: recentScroll
                objectName: "tools.ping.recent"
                visible: root.view.recentHosts.length > 0
                anchors.left: counts.right
                anchors.leftMargin: 16
                anchors.right: parent.right
                height: parent.height
                clip: true
                contentWidth: recentRow.width
                contentX: Math.max(0, contentWidth - width)
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                Row {
                    id: recentRow
                    x: Math.max(0, recentScroll.width - width)
                    height: parent.height
                    spacing: 6
                    ZmLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.view.recentLabel
                        textStyle: Zm.theme.bodySmall
                        color: Zm.theme.textSecondary
                    }
                    Repeater {
                        model: root.view.recentHosts
                        delegate: TarvoChip {
                            required property string modelData
                            required property int index
                            objectName: "tools.ping.recent." + index
                            anchors.verticalCenter: parent.verticalCenter
                            label: modelData
                            enabled: !root.view.running
                            onTapped: {
                                host.text = modelData
                                root.tool.selectHost(modelData)
                            }
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: controls.bottom
        anchors.topMargin: 8
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
    AppAlert {
        id: alert
        objectName: "tools.ping.error"
        anchors.top: divider.bottom
        anchors.topMargin: visible ? 8 : 0
        x: 16
        width: parent.width - 32
        height: visible ? implicitHeight : 0
        visible: root.view.errorText !== ""
        tone: "error"
        message: root.view.errorText
    }
    Item {
        id: chartArea
        anchors.top: alert.bottom
        anchors.topMargin: 8
        anchors.bottom: stats.top
        anchors.bottomMargin: 8
        x: 16
        width: parent.width - 32

        Column {
            objectName: "tools.ping.placeholder"
            visible: !root.view.hasChart
            anchors.centerIn: parent
            spacing: 10
            ZmIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: ZmGlyph.Activity
                size: 36
                color: Zm.theme.textHint
            }
            ZmLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.view.placeholder
                textStyle: Zm.theme.bodyMedium
                color: Zm.theme.textSecondary
            }
        }
        PingChartPanel {
            objectName: "tools.ping.chart"
            visible: root.view.hasChart
            anchors.fill: parent
            view: root.view
        }
    }
    PingStatsBar {
        id: stats
        objectName: "tools.ping.stats"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        x: 16
        width: parent.width - 32
        items: root.view.stats
    }
}
