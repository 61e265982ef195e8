import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The results of the last run: the summary, four rate cards, the comparison chart, Run
// Again and the note on caching.
Flickable {
    id: root
    objectName: "tools.bench.results"
    property diskBenchToolView view
    signal runAgain()
    clip: true
    contentHeight: resultsColumn.height + 32
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ZmScrollBar {}

    Column {
        id: resultsColumn
        x: 16
        y: 16
        width: root.width - 32
        spacing: 14
        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, summary.implicitHeight)
            ZmLabel {
                id: title
                text: root.view.resultsTitle
                textStyle: Zm.theme.titleMedium
                Accessible.role: Accessible.Heading
            }
            ZmLabel {
                id: summary
                objectName: "tools.bench.summary"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.view.summary
                textStyle: Zm.theme.bodySmall
                font.family: ZmFonts.mono
                color: Zm.theme.textSecondary
            }
        }
        Grid {
            width: parent.width
            columns: 2
            spacing: 12
            Repeater {
                model: root.view.metrics
                delegate: BenchMetricCard {
                    required property benchMetricView modelData
                    width: (resultsColumn.width - 12) / 2
                    metric: modelData
                }
            }
        }
        BenchResultChart {
            width: parent.width
            title: root.view.comparisonTitle
            metrics: root.view.metrics
        }
        TarvoButton {
            objectName: "tools.bench.runAgain"
            anchors.horizontalCenter: parent.horizontalCenter
            kind: "secondary"
            icon: ZmGlyph.RefreshCw
            text: root.view.runAgainLabel
            onClicked: root.runAgain()
        }
        AppAlert {
            objectName: "tools.bench.cachedNote"
            width: parent.width
            visible: root.view.cachedNote !== ""
            tone: "warning"
            message: root.view.cachedNote
        }
        AppAlert {
            width: parent.width
            tone: "warning"
            message: root.view.cachingNote
        }
    }
}
