import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The speed test: toolbar with the running phase and the number of tests, the failure,
// then the start button, the running phase or the last results with the history.
Item {
    id: root
    objectName: "tools.speed"
    readonly property var tool: Tools.speed
    readonly property speedToolView view: tool ? tool.view : emptyView
    property speedToolView emptyView
    readonly property color uploadColour: Qt.alpha(Zm.theme.primaryColor, 0.45)

    Row {
        id: toolbar
        x: 16
        y: 8
        width: parent.width - 32
        height: 32
        spacing: 8
        ZmIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: ZmGlyph.Gauge
            size: 18
            color: Zm.theme.primaryColor
        }
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.title
            textStyle: Zm.theme.titleSmall
            Accessible.role: Accessible.Heading
        }
        Row {
            objectName: "tools.speed.phase"
            visible: root.view.running
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            TarvoSpinner {
                width: 14
                height: 14
                anchors.verticalCenter: parent.verticalCenter
                accessibleName: root.view.phaseText
            }
            ZmLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.view.phaseText
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
            }
        }
    }
    AppBadge {
        objectName: "tools.speed.badge"
        visible: root.view.badge !== ""
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: toolbar.verticalCenter
        label: root.view.badge
    }
    Rectangle {
        id: divider
        anchors.top: toolbar.bottom
        anchors.topMargin: 8
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
    AppAlert {
        id: alert
        objectName: "tools.speed.error"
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
        anchors.top: alert.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Flickable {
            id: idle
            objectName: "tools.speed.idle"
            visible: root.view.body === "idle"
            anchors.fill: parent
            anchors.margins: 16
            clip: true
            contentHeight: idleColumn.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: idleColumn
                width: idle.width
                spacing: 16
                Item { width: 1; height: root.view.showTable ? 0 : Math.max(0, idle.height / 2 - 40) }
                TarvoButton {
                    objectName: "tools.speed.start"
                    anchors.horizontalCenter: parent.horizontalCenter
                    icon: ZmGlyph.Gauge
                    text: root.view.startLabel
                    onClicked: root.tool.run()
                }
                SpeedHistoryTable {
                    visible: root.view.showTable
                    width: parent.width
                    view: root.view
                }
            }
        }
        Column {
            objectName: "tools.speed.running"
            visible: root.view.body === "running"
            anchors.centerIn: parent
            width: Math.min(360, parent.width - 40)
            spacing: 12
            ZmIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: root.view.phase === "latency" ? ZmGlyph.Timer
                     : root.view.phase === "download" ? ZmGlyph.ArrowDown
                     : root.view.phase === "upload" ? ZmGlyph.ArrowUp : ZmGlyph.Gauge
                size: 44
                color: root.view.phase === "upload" ? root.uploadColour : Zm.theme.primaryColor
            }
            ZmLabel {
                objectName: "tools.speed.phaseTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.view.phaseTitle
                textStyle: Zm.theme.titleLarge
                font.weight: Font.Bold
            }
            TarvoProgressBar {
                width: parent.width
                value: root.view.progress
            }
            ZmLabel {
                objectName: "tools.speed.percent"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.view.percent
                textStyle: Zm.theme.bodySmall
                font.family: ZmFonts.mono
                color: Zm.theme.textSecondary
            }
            TarvoButton {
                objectName: "tools.speed.cancel"
                anchors.horizontalCenter: parent.horizontalCenter
                kind: "text"
                text: root.view.cancelLabel
                onClicked: root.tool.cancel()
            }
        }
        Flickable {
            id: results
            objectName: "tools.speed.results"
            visible: root.view.body === "results"
            anchors.fill: parent
            anchors.margins: 16
            clip: true
            contentHeight: resultColumn.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ZmScrollBar {}
            Column {
                id: resultColumn
                width: results.width
                spacing: 14
                Row {
                    width: parent.width
                    spacing: 12
                    Repeater {
                        model: root.view.cards
                        delegate: SpeedResultCard {
                            required property speedCardView modelData
                            width: (resultColumn.width - 24) / 3
                            card: modelData
                            uploadColour: root.uploadColour
                        }
                    }
                }
                TarvoButton {
                    objectName: "tools.speed.runAgain"
                    anchors.horizontalCenter: parent.horizontalCenter
                    icon: ZmGlyph.RefreshCw
                    text: root.view.runAgainLabel
                    onClicked: root.tool.run()
                }
                Column {
                    objectName: "tools.speed.chart"
                    visible: root.view.showChart
                    width: parent.width
                    spacing: 6
                    ZmLabel {
                        text: root.view.chartTitle
                        textStyle: Zm.theme.titleSmall
                        Accessible.role: Accessible.Heading
                    }
                    SpeedHistoryChart {
                        id: chart
                        objectName: "tools.speed.chart.bars"
                        width: parent.width
                        height: 160
                        downloads: root.view.chart.downloads
                        uploads: root.view.chart.uploads
                        scaleTop: root.view.chart.top
                        labelValues: root.view.chart.labelValues
                        labelTexts: root.view.chart.labelTexts
                        groupLabels: root.view.chart.groupLabels
                        downloadColor: Zm.theme.primaryColor
                        uploadColor: root.uploadColour
                        gridColor: Zm.theme.borderColor
                        labelColor: Zm.theme.textSecondary
                        labelFont.pixelSize: 10
                        Accessible.role: Accessible.Chart
                        Accessible.name: root.view.chartTitle
                        HoverHandler {
                            id: barHover
                        }
                        ZmToolTip {
                            readonly property int bar: barHover.hovered ? chart.barAt(barHover.point.position.x, barHover.point.position.y) : -1
                            visible: bar >= 0
                            delay: 0
                            text: bar >= 0 ? root.view.chart.tooltips[bar] || "" : ""
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 16
                        ChartLegendDot {
                            colour: Zm.theme.primaryColor
                            label: root.view.downloadLabel
                        }
                        ChartLegendDot {
                            colour: root.uploadColour
                            label: root.view.uploadLabel
                        }
                    }
                }
                SpeedHistoryTable {
                    visible: root.view.showTable
                    width: parent.width
                    view: root.view
                }
            }
        }
    }
}
