import QtQuick
import ZmKit
import App

// The GPU card's content: the heading with the count, the processors (or a progress
// indicator, the error or that there is none), then the live load and its last hour.
Column {
    id: root
    objectName: "monitor.gpu"
    property gpuSectionView section
    spacing: 10

    SectionHeading {
        width: parent.width
        glyph: ZmGlyph.Gpu
        title: root.section.title
        figure: root.section.count
        monoFigure: true
    }
    TarvoProgressBar {
        visible: root.section.loading
        width: 120
        anchors.horizontalCenter: parent.horizontalCenter
    }
    ZmLabel {
        objectName: "monitor.gpu.message"
        width: parent.width
        visible: root.section.message !== ""
        text: root.section.message
        textStyle: Zm.theme.bodySmall
        color: Zm.theme.textSecondary
        wrapMode: Text.Wrap
    }
    Repeater {
        model: root.section.cards
        delegate: GpuCard {
            required property gpuCardView modelData
            width: root.width
            card: modelData
        }
    }
    Column {
        width: parent.width
        visible: root.section.showLoad
        spacing: 6
        KeyValueRow {
            objectName: "monitor.gpu.load"
            width: parent.width
            label: root.section.load.label
            value: root.section.load.value
        }
        ZmLabel {
            visible: root.section.showHistory
            text: root.section.historyCaption
            font.family: ZmFonts.mono
            font.pixelSize: 11
            color: Zm.theme.textSecondary
        }
        MetricChart {
            width: parent.width
            visible: root.section.showHistory
            chartHeight: 80
            chart: root.section.history
            dotOnLast: true
            glide: false
        }
    }
}
