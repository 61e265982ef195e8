import QtQuick
import ZmKit
import App

// What the running scan found so far: the size, the step, the clock, the found-over-time
// chart and three small figures, side by side when each caption fits its third, else one
// under the other with the figure at the end of its line.
AppCard {
    id: root
    objectName: "cleaner.junk.found"
    property junkScanningView view
    readonly property var s: Zm.theme.surfaces
    // The chart's height; the scanning view lowers it so the card fits a short window.
    property real chartHeight: 220
    // The card's height without the chart.
    readonly property real heightBesideChart: 2 * effectivePadding + top.height + step.height
                                              + trajectoryCaption.height + tiles.height
                                              + 4 * parts.spacing
    readonly property bool tilesInRows: {
        for (let i = 0; i < tileRepeater.count; ++i) {
            const tile = tileRepeater.itemAt(i)
            if (tile && tile.captionNeed > (tiles.width - 16) / 3 - 24) return true
        }
        return false
    }
    padding: 20

    Column {
        id: parts
        width: parent.width
        spacing: 12
        Item {
            id: top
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
        JunkMonoLine {
            id: step
            objectName: "cleaner.junk.found.step"
            width: parent.width
            size: 12
            text: root.view.stepText
        }
        JunkCap { id: trajectoryCaption; width: parent.width; text: root.view.trajectoryCaption }
        TrajectoryChart {
            id: trajectory
            objectName: "cleaner.junk.trajectory"
            width: parent.width
            height: root.chartHeight
            points: root.view.chartPoints
            xMax: root.view.chartXMax
            yMax: root.view.chartYMax
            lineColor: Zm.theme.primaryColor
            gridColor: Zm.theme.chartGrid
            labelColor: root.s.inkMuted
            labelFamily: Zm.theme.chartAxis.family
        }
        Grid {
            id: tiles
            width: parent.width
            columns: root.tilesInRows ? 1 : 3
            spacing: root.tilesInRows ? 4 : 8
            Repeater {
                id: tileRepeater
                model: root.view.tiles
                delegate: AppCard {
                    id: tile
                    required property junkFigureTile modelData
                    readonly property real captionNeed: caption.implicitWidth
                    width: root.tilesInRows ? tiles.width : (tiles.width - 16) / 3
                    surface: "nested"
                    padding: root.tilesInRows ? 8 : -1
                    Item {
                        width: parent.width
                        height: root.tilesInRows ? rowValue.height : stacked.height
                        Column {
                            id: stacked
                            visible: !root.tilesInRows
                            width: parent.width
                            spacing: 2
                            JunkMonoLine { id: caption; width: parent.width; size: 12; text: tile.modelData.caption }
                            JunkMonoLine { width: parent.width; size: 15; tone: root.s.ink; text: tile.modelData.value }
                        }
                        Item {
                            visible: root.tilesInRows
                            width: parent.width
                            height: rowValue.height
                            JunkMonoLine {
                                width: parent.width - rowValue.width - 12
                                anchors.verticalCenter: parent.verticalCenter
                                size: 12
                                text: tile.modelData.caption
                            }
                            JunkMonoLine {
                                id: rowValue
                                anchors.right: parent.right
                                size: 15
                                tone: root.s.ink
                                text: tile.modelData.value
                            }
                        }
                    }
                }
            }
        }
    }
}
