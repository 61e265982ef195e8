import QtQuick
import ZmKit
import App

// The network card's content: the interface, the rates, the totals since the start and
// the upload and download charts side by side.
Column {
    id: root
    objectName: "monitor.network"
    property networkSectionView section
    spacing: 10

    SectionHeading {
        width: parent.width
        glyph: ZmGlyph.Network
        title: root.section.title
        figure: root.section.interfaceName
        monoFigure: true
    }
    AppStatRow { width: parent.width; stats: root.section.rates }
    Flow {
        width: parent.width
        spacing: 16
        Row {
            spacing: 4
            ZmIcon { glyph: ZmGlyph.ArrowUp; size: 14; color: Zm.theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
            ZmLabel { text: root.section.sent; textStyle: Zm.theme.bodySmall; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            spacing: 4
            ZmIcon { glyph: ZmGlyph.ArrowDown; size: 14; color: Zm.theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
            ZmLabel { text: root.section.received; textStyle: Zm.theme.bodySmall; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Caption { width: parent.width; text: root.section.historyCaption }
    Row {
        width: parent.width
        spacing: 12
        Column {
            width: (parent.width - 12) / 2
            spacing: 4
            Caption { width: parent.width; text: root.section.uploadLabel }
            MetricChart { width: parent.width; chartHeight: 80; chart: root.section.uploadChart }
        }
        Column {
            width: (parent.width - 12) / 2
            spacing: 4
            Caption { width: parent.width; text: root.section.downloadLabel }
            MetricChart { width: parent.width; chartHeight: 80; chart: root.section.downloadChart }
        }
    }
}
