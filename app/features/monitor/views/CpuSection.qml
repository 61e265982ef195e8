import QtQuick
import ZmKit
import App

// The CPU card's content: the total as a figure and a bar, the per-core grid, the core
// kinds and the history chart.
Column {
    id: root
    objectName: "monitor.cpu"
    property cpuSectionView section
    spacing: 10

    SectionHeading {
        width: parent.width
        glyph: ZmGlyph.Cpu
        title: root.section.title
        figure: root.section.value
    }
    GaugeBar { width: parent.width; fraction: root.section.gauge }
    Caption {
        width: parent.width
        visible: root.section.cores.length > 0
        text: root.section.coresCaption
    }
    Grid {
        objectName: "monitor.cpu.cores"
        width: parent.width
        visible: root.section.cores.length > 0
        columns: Math.max(1, root.section.columns)
        columnSpacing: 12
        rowSpacing: 6
        Repeater {
            model: root.section.cores
            delegate: Row {
                required property coreCell modelData
                width: (root.width - 12 * (Math.max(1, root.section.columns) - 1)) / Math.max(1, root.section.columns)
                spacing: 6
                ZmLabel {
                    width: 18
                    text: modelData.label
                    font.family: ZmFonts.mono
                    font.pixelSize: 11
                    color: Zm.theme.textSecondary
                    anchors.verticalCenter: parent.verticalCenter
                }
                GaugeBar {
                    width: parent.width - 18 - 38 - 12
                    barHeight: 4
                    fraction: modelData.fraction
                    anchors.verticalCenter: parent.verticalCenter
                }
                ZmLabel {
                    width: 38
                    text: modelData.value
                    font.family: ZmFonts.mono
                    font.pixelSize: 11
                    horizontalAlignment: Text.AlignRight
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
    ZmLabel {
        width: parent.width
        visible: root.section.coreSplit !== ""
        text: root.section.coreSplit
        font.family: ZmFonts.mono
        font.pixelSize: 11
        color: Zm.theme.textSecondary
    }
    Caption { width: parent.width; text: root.section.historyCaption }
    MetricChart { width: parent.width; chart: root.section.chart }
}
