import QtQuick
import ZmKit
import App

// One rate: its icon and label, then the figure in large monospace with its unit.
AppCard {
    id: root
    property benchMetricView metric
    objectName: "tools.bench.metric." + metric.key
    implicitHeight: column.implicitHeight + 2 * effectivePadding

    Column {
        id: column
        width: parent.width
        spacing: 8
        Row {
            spacing: 8
            ZmIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: root.metric.icon
                size: 16
                color: Zm.theme.primaryColor
            }
            ZmLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.metric.label
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
            }
        }
        Row {
            spacing: 6
            ZmLabel {
                id: figure
                objectName: "tools.bench.value." + root.metric.key
                text: root.metric.value
                textStyle: Zm.theme.headlineSmall
                font.family: ZmFonts.mono
                font.weight: Font.Bold
            }
            ZmLabel {
                anchors.baseline: figure.baseline
                text: root.metric.unit
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
            }
        }
    }
}
