import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The disk benchmark: folder, size and the run or cancel button; while a run is under way
// its phase and progress, afterwards the four rates as cards and a chart.
Item {
    id: root
    objectName: "tools.bench"
    readonly property var tool: Tools.diskBench
    readonly property diskBenchToolView view: tool ? tool.view : emptyView
    property diskBenchToolView emptyView

    Component.onCompleted: folder.text = root.view.volumePath

    Column {
        id: toolbar
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 8
        Row {
            width: parent.width
            height: 36
            spacing: 10
            TarvoTextField {
                id: folder
                objectName: "tools.bench.folder"
                width: parent.width - main.width - 10
                height: 36
                enabled: !root.view.running
                leftPadding: 34
                font.family: ZmFonts.mono
                placeholderText: root.view.volumeHint
                Accessible.name: root.view.volumeHint
                ZmIcon {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: ZmGlyph.Folder
                    size: 16
                    color: Zm.theme.textSecondary
                }
            }
            TarvoButton {
                id: main
                objectName: "tools.bench.main"
                anchors.verticalCenter: parent.verticalCenter
                kind: root.view.running ? "secondary" : "filled"
                icon: root.view.running ? ZmGlyph.X : ZmGlyph.Gauge
                text: root.view.mainLabel
                onClicked: root.view.running ? root.tool.cancel() : root.tool.run(folder.text)
            }
        }
        Flow {
            width: parent.width
            spacing: 8
            ZmLabel {
                height: 28
                verticalAlignment: Text.AlignVCenter
                text: root.view.testSizeLabel
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
            }
            Repeater {
                model: root.view.sizes
                delegate: TarvoChip {
                    required property benchChipView modelData
                    objectName: "tools.bench.size." + modelData.value
                    label: modelData.label
                    selected: modelData.selected
                    enabled: !root.view.running
                    onTapped: root.tool.setTestSize(Number(modelData.value))
                }
            }
            Item {
                width: 12
                height: 28
                visible: !root.view.running
            }
            ZmLabel {
                height: 28
                visible: !root.view.running
                verticalAlignment: Text.AlignVCenter
                text: root.view.pathsLabel
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
            }
            Repeater {
                model: root.view.running ? [] : root.view.paths
                delegate: TarvoChip {
                    required property benchChipView modelData
                    required property int index
                    objectName: "tools.bench.path." + index
                    label: modelData.label
                    icon: ZmGlyph.Folder
                    onTapped: {
                        folder.text = modelData.value
                        root.tool.setVolumePath(modelData.value)
                    }
                }
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: toolbar.bottom
        anchors.topMargin: 8
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
    Column {
        id: alerts
        anchors.top: divider.bottom
        anchors.topMargin: visible ? 12 : 0
        x: 16
        width: parent.width - 32
        spacing: 8
        visible: root.view.inProgress !== "" || root.view.errorText !== ""
        AppAlert {
            objectName: "tools.bench.inProgress"
            width: parent.width
            visible: root.view.inProgress !== ""
            tone: "warning"
            message: root.view.inProgress
        }
        AppAlert {
            objectName: "tools.bench.error"
            width: parent.width
            visible: root.view.errorText !== ""
            tone: "error"
            message: root.view.errorText
        }
    }
    Item {
        anchors.top: alerts.visible ? alerts.bottom : divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        TarvoEmptyState {
            objectName: "tools.bench.idle"
            visible: root.view.body === "idle"
            anchors.fill: parent
            icon: ZmGlyph.Gauge
            title: root.view.idleHint
            message: root.view.idleNote
        }
        BenchRunningView {
            visible: root.view.body === "running"
            anchors.fill: parent
            view: root.view
        }
        BenchResultsView {
            visible: root.view.body === "results"
            anchors.fill: parent
            view: root.view
            onRunAgain: root.tool.runAgain()
        }
    }
}
