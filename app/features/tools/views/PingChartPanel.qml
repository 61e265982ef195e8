import QtQuick
import ZmKit
import App

// The latency chart with its header (axis title, legend, ping count) and a tooltip for
// the point under the pointer.
Item {
    id: root
    property pingToolView view

    Row {
        id: header
        width: parent.width
        height: 20
        ZmLabel {
            width: parent.width - legend.width
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.axisTitle
            textStyle: Zm.theme.labelMedium
            color: Zm.theme.textSecondary
        }
        Row {
            id: legend
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            ChartLegendDot {
                colour: Zm.theme.primaryColor
                round: true
                label: root.view.replyLabel
            }
            ChartLegendDot {
                colour: Zm.theme.statusError
                label: root.view.timeoutLabel
            }
            ZmLabel {
                objectName: "tools.ping.count"
                text: root.view.pingCount
                textStyle: Zm.theme.labelSmall
                color: Zm.theme.textSecondary
            }
        }
    }
    PingLatencyChart {
        id: chart
        anchors.top: header.bottom
        anchors.topMargin: 6
        anchors.bottom: parent.bottom
        width: parent.width
        replies: root.view.chart.replies
        timeouts: root.view.chart.timeouts
        scaleTop: root.view.chart.top
        span: root.view.chart.span
        labelValues: root.view.chart.labelValues
        labelTexts: root.view.chart.labelTexts
        lineColor: Zm.theme.primaryColor
        markerColor: Zm.theme.statusError
        gridColor: Zm.theme.borderColor
        labelColor: Zm.theme.textSecondary
        labelFont.pixelSize: 10
        labelFont.family: ZmFonts.mono
        Accessible.role: Accessible.Chart
        Accessible.name: root.view.axisTitle
        HoverHandler {
            id: hover
        }
        Rectangle {
            id: marker
            readonly property int index: hover.hovered ? chart.indexAt(hover.point.position.x) : -1
            readonly property string tip: index >= 0 && index < root.view.chart.tooltips.length ? root.view.chart.tooltips[index] : ""
            visible: tip !== ""
            x: chart.xOf(Math.max(0, index))
            width: 1
            height: parent.height
            color: Zm.theme.textSecondary
            opacity: 0.5
            ZmToolTip {
                visible: marker.visible
                delay: 0
                text: marker.tip
            }
        }
    }
}
