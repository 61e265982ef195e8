import QtQuick
import ZmKit
import App

// After a clean: what came back, where it went, what failed and why, per category, and
// the free space.
Flickable {
    id: root
    objectName: "cleaner.junk.summary"
    readonly property junkSummaryView view: Cleaner.summary
    readonly property var s: Zm.theme.surfaces
    // The returned figure counts up from 0 once the view is on screen.
    property real countedTo: 0
    signal done()
    contentHeight: card.height
    clip: true

    Timer {
        interval: 0
        running: true
        onTriggered: root.countedTo = Qt.binding(() => root.view.countTarget)
    }
    AppCard {
        id: card
        width: Math.min(900, root.width)
        x: (root.width - width) / 2
        padding: 24
        Column {
            width: parent.width
            spacing: 14
            Row {
                spacing: 8
                ZmIcon {
                    glyph: root.view.warning ? ZmGlyph.AlertTriangle : ZmGlyph.Check
                    size: 20
                    color: root.view.warning ? Zm.theme.statusWarning : root.s.ink
                    anchors.verticalCenter: parent.verticalCenter
                }
                ZmLabel {
                    objectName: "cleaner.junk.summary.header"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.view.header
                    textStyle: Zm.theme.titleMedium
                    color: root.s.ink
                }
            }
            Row {
                spacing: 12
                TarvoCountUp {
                    id: count
                    objectName: "cleaner.junk.summary.returned"
                    value: root.countedTo
                    format: function(v) { return Cleaner.figure(v, root.view.decimals) }
                    textStyle: Zm.theme.displayLarge
                    font.pixelSize: 64
                    lineHeight: 64
                    color: root.s.ink
                }
                ZmLabel {
                    anchors.baseline: count.baseline
                    text: root.view.unitText
                    textStyle: Zm.theme.titleLarge
                    font.pixelSize: 24
                    color: root.s.inkMuted
                }
            }
            Repeater {
                model: root.view.lines
                delegate: ZmLabel {
                    required property string modelData
                    width: parent.width
                    text: modelData
                    textStyle: Zm.theme.bodySmall
                    color: root.s.inkMuted
                    wrapMode: Text.Wrap
                }
            }
            AppCard {
                width: parent.width
                surface: "nested"
                visible: root.view.rows.length > 0
                Column {
                    width: parent.width
                    Repeater {
                        model: root.view.rows
                        delegate: Item {
                            required property junkSummaryRow modelData
                            required property int index
                            width: parent.width
                            height: 38
                            Rectangle { visible: index > 0; width: parent.width; height: 1; color: root.s.line }
                            ZmLabel {
                                width: parent.width - 210 - 12
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.label
                                textStyle: Zm.theme.bodySmall
                                elide: Text.ElideRight
                            }
                            JunkMonoLine {
                                x: parent.width - 210
                                width: 120
                                anchors.verticalCenter: parent.verticalCenter
                                size: 12
                                text: modelData.files
                            }
                            JunkMonoLine {
                                x: parent.width - 90
                                width: 90
                                anchors.verticalCenter: parent.verticalCenter
                                horizontalAlignment: Text.AlignRight
                                size: 12
                                tone: root.s.ink
                                text: modelData.size
                            }
                        }
                    }
                }
            }
            Row {
                spacing: 32
                Repeater {
                    model: root.view.tiles
                    delegate: Column {
                        required property junkFigureTile modelData
                        spacing: 4
                        JunkCap { text: modelData.caption }
                        ZmLabel { text: modelData.value; textStyle: Zm.theme.headlineSmall; font.pixelSize: 22 }
                        JunkMonoLine { text: modelData.note }
                    }
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TarvoButton {
                    objectName: "cleaner.junk.openTrash"
                    visible: root.view.showOpenTrash
                    kind: "secondary"
                    icon: ZmGlyph.Trash2
                    text: root.view.openTrashLabel
                    onClicked: Cleaner.openTrash()
                }
                TarvoButton {
                    objectName: "cleaner.junk.summary.done"
                    kind: "filled"
                    text: root.view.doneLabel
                    onClicked: root.done()
                }
            }
        }
    }
}
