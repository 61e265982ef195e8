import QtQuick
import ZmKit
import App

// A history chart of `chart` (see MetricChartView): the waiting text until there are
// values, then the line; pointing at it shows the value under the pointer.
Item {
    id: root
    objectName: "monitor.chart"
    property metricChartView chart
    property real chartHeight: 100
    property bool dotOnLast: false
    property bool glide: true
    implicitHeight: chartHeight

    Item {
        anchors.fill: parent
        visible: root.chart.waiting
        Accessible.role: Accessible.StaticText
        Accessible.name: root.chart.waitingLabel
        ZmLabel {
            anchors.centerIn: parent
            text: root.chart.waitingText
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
        }
    }
    MonitorLineChart {
        id: line
        anchors.fill: parent
        visible: !root.chart.waiting
        values: root.chart.values
        span: root.chart.span
        rangeTop: root.chart.top
        lineColor: Zm.theme.primaryColor
        gridColor: Zm.theme.surfaces.line
        dotOnLast: root.dotOnLast
        animated: root.glide && !ZmMotion.animationsDisabled
    }
    HoverHandler {
        id: hover
        enabled: !root.chart.waiting && root.chart.tooltips.length > 0
    }
    Rectangle {
        id: marker
        readonly property int index: hover.hovered ? line.indexAt(hover.point.position.x) : -1
        visible: index >= 0
        x: line.xOf(index) - width / 2
        width: 1
        height: parent.height
        color: Zm.theme.textSecondary
        opacity: 0.5
        ZmToolTip {
            visible: marker.visible
            delay: 0
            text: marker.index >= 0 ? root.chart.tooltips[marker.index] || "" : ""
        }
    }
}
