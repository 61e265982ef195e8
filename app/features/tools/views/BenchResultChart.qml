import QtQuick
import ZmKit
import App

// The four rates as bars on one axis, with horizontal grid lines and the axis labels
// below; resting on a bar shows its figure.
Column {
    id: root
    objectName: "tools.bench.chart"
    property string title: ""
    property var metrics
    spacing: 8

    ZmLabel {
        text: root.title
        textStyle: Zm.theme.titleSmall
        Accessible.role: Accessible.Heading
    }
    Item {
        id: chart
        width: parent.width
        height: 200
        readonly property real plotHeight: height - 40

        Repeater {
            model: 3
            delegate: Rectangle {
                required property int index
                y: chart.plotHeight * (index + 1) / 4
                width: chart.width
                height: 1
                color: Zm.theme.dividerColor
                opacity: 0.5
            }
        }
        Repeater {
            model: root.metrics
            delegate: Item {
                id: slot
                required property benchMetricView modelData
                required property int index
                x: chart.width * index / 4
                width: chart.width / 4
                height: chart.height
                Rectangle {
                    id: bar
                    objectName: "tools.bench.bar." + slot.modelData.key
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: chart.plotHeight - height
                    width: 30
                    height: Math.max(1, chart.plotHeight * slot.modelData.share)
                    radius: 3
                    color: Zm.theme.primaryColor
                    Accessible.role: Accessible.Graphic
                    Accessible.name: slot.modelData.tooltip
                    Behavior on height {
                        enabled: !ZmMotion.animationsDisabled
                        NumberAnimation { duration: 150 }
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: parent.radius
                        color: parent.color
                    }
                    HoverHandler { id: hover }
                    ZmToolTip {
                        visible: hover.hovered
                        text: slot.modelData.tooltip
                    }
                }
                ZmLabel {
                    y: chart.plotHeight + 4
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: slot.modelData.axisLabel
                    textStyle: Zm.theme.labelSmall
                    font.family: ZmFonts.mono
                    font.pixelSize: 10
                    color: Zm.theme.textSecondary
                }
            }
        }
    }
}
