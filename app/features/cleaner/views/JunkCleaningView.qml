import QtQuick
import ZmKit
import App

// The running clean: where items go, the category, what came back, the counts, progress,
// the current path and the stop button.
Item {
    id: root
    objectName: "cleaner.junk.cleaning"
    readonly property junkCleaningView view: Cleaner.cleaning
    readonly property var s: Zm.theme.surfaces
    // Set once the stop button was pressed; the view goes when the clean ends.
    property bool stopping: false

    AppCard {
        width: Math.min(860, parent.width)
        anchors.horizontalCenter: parent.horizontalCenter
        padding: 24
        Column {
            width: parent.width
            spacing: 20
            Item {
                width: parent.width
                height: Math.max(heading.height, clock.height)
                Column {
                    id: heading
                    width: parent.width - clock.width - 16
                    spacing: 4
                    JunkCap {
                        objectName: "cleaner.junk.cleaning.caption"
                        width: parent.width
                        text: root.view.caption
                    }
                    ZmLabel {
                        objectName: "cleaner.junk.cleaning.category"
                        width: parent.width
                        text: root.view.title
                        textStyle: Zm.theme.headlineSmall
                        font.pixelSize: 20
                        elide: Text.ElideRight
                    }
                }
                MissionClock {
                    id: clock
                    anchors.right: parent.right
                    startTime: root.view.startedAt
                    clockStyle: Zm.theme.mono(13, root.s.ink, 1.3)
                }
            }
            Flow {
                width: parent.width
                spacing: 36
                Column {
                    spacing: 4
                    JunkCap { text: root.view.returnedCaption }
                    JunkBigFigure { number: root.view.figureNumber; unit: root.view.figureUnit }
                }
                Column {
                    spacing: 4
                    Repeater {
                        model: root.view.stats
                        delegate: Row {
                            required property junkFigureTile modelData
                            spacing: 16
                            JunkMonoLine { width: 100; size: 12; text: modelData.caption }
                            JunkMonoLine { size: 12; tone: root.s.ink; text: modelData.value }
                        }
                    }
                }
            }
            Row {
                width: parent.width
                spacing: 12
                TarvoTape {
                    width: parent.width - percent.width - 12
                    anchors.verticalCenter: parent.verticalCenter
                    value: root.view.progress
                }
                JunkMonoLine {
                    id: percent
                    objectName: "cleaner.junk.cleaning.percent"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 13
                    tone: root.s.ink
                    text: root.view.percentText
                }
            }
            JunkMonoLine {
                objectName: "cleaner.junk.cleaning.path"
                width: parent.width
                size: 12
                text: root.view.currentPath
            }
            Flow {
                width: parent.width
                spacing: 12
                TarvoButton {
                    objectName: "cleaner.junk.stopCleaning"
                    kind: "secondary"
                    icon: ZmGlyph.Square
                    text: root.stopping ? root.view.stoppingLabel : root.view.stopLabel
                    enabled: !root.stopping
                    onClicked: {
                        root.stopping = true
                        Cleaner.stopClean()
                    }
                }
                ZmLabel {
                    height: 32
                    text: root.view.stopNote
                    textStyle: Zm.theme.bodySmall
                    color: root.s.inkMuted
                }
            }
        }
    }
}
