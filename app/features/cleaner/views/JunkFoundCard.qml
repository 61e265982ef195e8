import QtQuick
import ZmKit
import App

// What the running scan found so far: the size, the step, the clock, the found-over-time
// chart and three small figures.
AppCard {
    id: root
    objectName: "cleaner.junk.found"
    property junkScanningView view
    readonly property var s: Zm.theme.surfaces
    padding: 20

    Column {
        width: parent.width
        spacing: 12
        Item {
            width: parent.width
            height: Math.max(figures.height, clock.height)
            Column {
                id: figures
                width: parent.width - clock.width - 16
                spacing: 4
                JunkCap { text: root.view.foundCaption }
                JunkBigFigure {
                    number: root.view.figureNumber
                    unit: root.view.figureUnit
                    scale: Math.min(1, figures.width / Math.max(1, implicitWidth))
                    transformOrigin: Item.Left
                }
                JunkMonoLine {
                    objectName: "cleaner.junk.found.step"
                    width: parent.width
                    size: 12
                    text: root.view.stepText
                }
            }
            Column {
                id: clock
                anchors.right: parent.right
                spacing: 4
                JunkCap { anchors.right: parent.right; text: root.view.elapsedCaption }
                MissionClock {
                    anchors.right: parent.right
                    startTime: root.view.startedAt
                    clockStyle: Zm.theme.mono(28, root.s.ink, 1.1)
                }
            }
        }
        JunkCap { text: root.view.trajectoryCaption }
        TrajectoryChart {
            objectName: "cleaner.junk.trajectory"
            width: parent.width
            height: 220
            points: root.view.chartPoints
            xMax: root.view.chartXMax
            yMax: root.view.chartYMax
            lineColor: Zm.theme.primaryColor
            gridColor: Zm.theme.chartGrid
            labelColor: root.s.inkMuted
            labelFamily: Zm.theme.chartAxis.family
        }
        Row {
            id: tiles
            width: parent.width
            spacing: 8
            Repeater {
                model: root.view.tiles
                delegate: AppCard {
                    required property junkFigureTile modelData
                    width: (tiles.width - 16) / 3
                    surface: "nested"
                    Column {
                        width: parent.width
                        spacing: 2
                        JunkMonoLine { width: parent.width; size: 12; text: modelData.caption }
                        JunkMonoLine { width: parent.width; size: 15; tone: root.s.ink; text: modelData.value }
                    }
                }
            }
        }
    }
}
