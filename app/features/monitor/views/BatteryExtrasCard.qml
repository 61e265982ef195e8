import QtQuick
import ZmKit
import App

// The "now" figures (voltage, amperage, power adapter) when any is known, and the charge
// of the last 24 hours, or the note that it fills in over the day.
Column {
    id: root
    objectName: "monitor.battery.extras"
    property batteryTabView view
    spacing: 12

    TarvoCard {
        objectName: "monitor.battery.now"
        width: parent.width
        visible: root.view.nowRows.length > 0
        title: root.view.nowTitle
        Column {
            width: parent.width
            spacing: 4
            Repeater {
                model: root.view.nowRows
                delegate: KeyValueRow {
                    required property monitorValueRow modelData
                    width: parent.width
                    label: modelData.label
                    value: modelData.value
                }
            }
        }
    }
    TarvoCard {
        objectName: "monitor.battery.history"
        width: parent.width
        title: root.view.chartTitle
        Item {
            width: parent.width
            height: root.view.showChart ? 80 : emptyText.implicitHeight
            MetricChart {
                anchors.fill: parent
                visible: root.view.showChart
                chartHeight: 80
                chart: root.view.chart
                dotOnLast: true
                glide: false
            }
            ZmLabel {
                id: emptyText
                width: parent.width
                visible: !root.view.showChart
                text: root.view.chartEmpty
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
            }
        }
    }
}
