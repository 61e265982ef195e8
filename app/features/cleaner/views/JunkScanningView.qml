import QtQuick
import ZmKit
import App

// The running scan: the phase sequence, what was found so far and, when there is room,
// what the core is reading.
Flickable {
    id: root
    objectName: "cleaner.junk.scanning"
    readonly property junkScanningView view: Cleaner.scanning
    readonly property bool wide: width >= 1100
    contentHeight: row.height
    clip: true

    Row {
        id: row
        width: root.width
        spacing: 16
        JunkSequenceCard {
            id: sequence
            width: root.wide ? 280 : 240
            view: root.view
        }
        JunkFoundCard {
            id: found
            width: row.width - sequence.width - 16 - (root.wide ? 336 : 0)
            // The chart gives up height before the card runs out of a short window.
            chartHeight: Math.max(120, Math.min(220, root.height - heightBesideChart))
            view: root.view
        }
        Column {
            visible: root.wide
            width: 320
            spacing: 16
            TarvoCard {
                objectName: "cleaner.junk.reading"
                width: parent.width
                title: root.view.readingTitle
                trailing: JunkMonoLine { text: root.view.readingTrailer }
                JunkPathList {
                    width: parent.width
                    paths: root.view.readingPaths
                    emptyText: root.view.readingEmpty
                }
            }
            AppCard {
                width: parent.width
                padding: 16
                Column {
                    width: parent.width
                    spacing: 6
                    ZmLabel {
                        width: parent.width
                        text: root.view.nothingRemovedTitle
                        textStyle: Zm.theme.titleSmall
                        wrapMode: Text.Wrap
                    }
                    ZmLabel {
                        width: parent.width
                        text: root.view.nothingRemovedBody
                        textStyle: Zm.theme.bodySmall
                        color: Zm.theme.surfaces.inkMuted
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
