import QtQuick
import ZmKit
import App

// The memory card's content: used of total, the bar, the caption, the breakdown and the
// history chart.
Column {
    id: root
    objectName: "monitor.memory"
    property memorySectionView section
    spacing: 10

    SectionHeading {
        width: parent.width
        glyph: ZmGlyph.MemoryStick
        title: root.section.title
        figure: root.section.headline
    }
    GaugeBar { width: parent.width; fraction: root.section.gauge }
    ZmLabel {
        objectName: "monitor.memory.caption"
        width: parent.width
        text: root.section.caption
        textStyle: Zm.theme.bodySmall
        color: Zm.theme.textSecondary
        wrapMode: Text.Wrap
    }
    Column {
        width: parent.width
        visible: root.section.breakdown.length > 0
        spacing: 2
        Repeater {
            model: root.section.breakdown
            delegate: KeyValueRow {
                required property monitorValueRow modelData
                width: parent.width
                label: modelData.label
                value: modelData.value
            }
        }
    }
    Caption { width: parent.width; text: root.section.historyCaption }
    MetricChart { width: parent.width; chart: root.section.chart }
}
