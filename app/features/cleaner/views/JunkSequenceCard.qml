import QtQuick
import ZmKit
import App

// The phases of the running scan, each with its node, start time, what it found so far and
// a bar while it runs.
TarvoCard {
    id: root
    objectName: "cleaner.junk.sequence"
    property junkScanningView view
    readonly property var s: Zm.theme.surfaces
    title: view.sequenceTitle
    trailing: JunkMonoLine { text: root.view.phaseTrailer }

    Column {
        width: parent.width
        Repeater {
            model: root.view.phases
            delegate: Item {
                id: phase
                required property junkPhaseRow modelData
                readonly property bool running: modelData.state === "running"
                readonly property bool waiting: modelData.state === "waiting"
                width: parent.width
                height: block.height + (modelData.last ? 0 : 14)
                Item {
                    width: 22
                    height: 20
                    ZmIcon {
                        anchors.centerIn: parent
                        visible: phase.waiting
                        glyph: ZmGlyph.Circle
                        size: 12
                        color: root.s.inkMuted
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        visible: !phase.waiting
                        width: 12
                        height: 12
                        radius: DesktopTokens.borderRadiusMd
                        color: phase.running ? Zm.theme.primaryColor : root.s.ink
                    }
                }
                Rectangle {
                    visible: !modelData.last
                    x: 10
                    y: 22
                    width: 2
                    height: parent.height - 22
                    color: modelData.state === "done" ? root.s.ink : root.s.line
                }
                Column {
                    id: block
                    x: 30
                    width: parent.width - 30
                    spacing: 4
                    Item {
                        width: parent.width
                        height: 20
                        ZmLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.label
                            textStyle: Zm.theme.titleSmall
                            color: phase.waiting ? root.s.inkMuted : root.s.ink
                        }
                        JunkMonoLine {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.time
                            tone: phase.running ? root.s.ink : root.s.inkMuted
                        }
                    }
                    Repeater {
                        model: modelData.found
                        // A label with no room beside its size takes the whole line and
                        // the size goes under it, at the right.
                        delegate: Item {
                            id: found
                            required property junkSizedLine modelData
                            readonly property bool beside:
                                foundLabel.implicitWidth + foundSize.implicitWidth + 8 <= width
                            width: block.width
                            height: beside ? Math.max(18, foundLabel.height)
                                           : foundLabel.height + foundSize.height
                            JunkMonoLine {
                                id: foundLabel
                                width: found.beside ? parent.width - foundSize.width - 8 : parent.width
                                text: found.modelData.label
                                wrapMode: Text.Wrap
                                maximumLineCount: 3
                            }
                            JunkMonoLine {
                                id: foundSize
                                anchors.right: parent.right
                                y: found.beside ? 0 : foundLabel.height
                                text: found.modelData.size
                                tone: root.s.ink
                            }
                        }
                    }
                    TarvoProgressBar {
                        visible: phase.running
                        width: parent.width
                        value: modelData.progress
                    }
                }
            }
        }
        Item { width: 1; height: 12 }
        Rectangle { width: parent.width; height: 1; color: root.s.line }
        Item { width: 1; height: 10 }
        ZmLabel {
            width: parent.width
            text: root.view.soundNote
            textStyle: Zm.theme.mono(11, root.s.inkMuted, 1.3)
            wrapMode: Text.Wrap
        }
    }
}
