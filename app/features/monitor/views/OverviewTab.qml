import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The overview: a progress indicator until the first sample, then the CPU, memory, GPU
// and network cards, two to a row from 900 points on, one below each other under that.
Item {
    id: root
    objectName: "monitor.overview"
    readonly property overviewView view: Monitor.overview
    readonly property int columns: Monitor.overviewColumns(width)
    readonly property real cardWidth: columns === 2 ? (width - 12) / 2 : width

    MonitorWatch { feed: MonitorWatch.Metrics }

    TarvoProgressBar {
        objectName: "monitor.overview.waiting"
        visible: root.view.waiting
        width: 160
        anchors.centerIn: parent
    }
    Flickable {
        id: flick
        objectName: "monitor.overview.cards"
        visible: !root.view.waiting
        anchors.fill: parent
        contentHeight: grid.height + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZmScrollBar {}
        Grid {
            id: grid
            width: parent.width
            columns: root.columns
            columnSpacing: 12
            rowSpacing: 12
            SectionCard {
                width: root.cardWidth
                CpuSection { width: parent.width; section: root.view.cpu }
            }
            SectionCard {
                width: root.cardWidth
                MemorySection { width: parent.width; section: root.view.memory }
            }
            SectionCard {
                width: root.cardWidth
                GpuSection { width: parent.width; section: Monitor.gpu }
            }
            SectionCard {
                width: root.cardWidth
                NetworkIoSection { width: parent.width; section: root.view.network }
            }
        }
    }
}
