import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The Disk Health tab: the bytes written since the start and one card per disk as the
// core judged them at the first read of the run, then the links to the disk and file
// tools (below the empty text when there are no disks).
Item {
    id: root
    objectName: "monitor.disks"
    readonly property diskHealthView view: Monitor.diskHealth

    TarvoProgressBar {
        visible: root.view.loading
        width: 160
        anchors.centerIn: parent
    }
    TarvoEmptyState {
        objectName: "monitor.disks.error"
        visible: root.view.failed
        anchors.fill: parent
        error: true
        title: root.view.errorTitle
        message: root.view.errorText
    }
    TarvoEmptyState {
        objectName: "monitor.disks.empty"
        visible: root.view.empty
        anchors.fill: parent
        icon: ZmGlyph.HardDrive
        title: root.view.emptyText
        // The links exist only where they show, so a screen reader meets them once.
        actions: [
            Loader {
                active: root.view.empty
                width: 340
                sourceComponent: ToolLinkBar {
                    objectName: "monitor.disks.emptyToolLinks"
                    width: 340
                    caption: root.view.toolLinksCaption
                    tools: root.view.toolLinks
                }
            }
        ]
    }
    Flickable {
        visible: !root.view.loading && !root.view.failed && !root.view.empty
        anchors.fill: parent
        contentHeight: column.height + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZmScrollBar {}
        Column {
            id: column
            width: parent.width
            spacing: 12
            AppCard {
                objectName: "monitor.disks.written"
                visible: root.view.showWritten
                width: parent.width
                height: 42
                surface: "surface"
                emphasis: "standard"
                KeyValueRow {
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    label: root.view.written.label
                    value: root.view.written.value
                }
            }
            Repeater {
                model: root.view.disks
                delegate: DiskCard {
                    required property diskCardView modelData
                    width: column.width
                    disk: modelData
                }
            }
            Loader {
                active: !root.view.loading && !root.view.failed && !root.view.empty
                width: parent.width
                sourceComponent: ToolLinkBar {
                    objectName: "monitor.disks.toolLinks"
                    width: column.width
                    caption: root.view.toolLinksCaption
                    tools: root.view.toolLinks
                }
            }
        }
    }
}
