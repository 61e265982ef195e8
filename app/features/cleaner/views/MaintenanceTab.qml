import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The maintenance tab: how many actions this system offers, then their cards in a grid.
// The reclaimable sizes are measured only while the tab shows.
Item {
    id: root
    objectName: "cleaner.maintenance"
    readonly property maintenanceTabView view: Cleaner.maintenance.view
    readonly property int columns: Cleaner.maintenance.columns(grid.width)

    Component.onCompleted: Cleaner.maintenance.setShown(true)
    Component.onDestruction: Cleaner.maintenance.setShown(false)

    JunkMonoLine {
        id: summary
        objectName: "cleaner.maintenance.summary"
        x: 24
        width: parent.width - 48
        size: 11
        text: root.view.summary
    }
    GridView {
        id: grid
        objectName: "cleaner.maintenance.grid"
        anchors.top: summary.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        x: 24
        width: parent.width - 48 + 10
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Cells are 2.73 times as wide as high, but never lower than their card's content.
        cellWidth: width / root.columns
        cellHeight: Math.max((cellWidth - 10) / 2.73, probe.item ? probe.item.implicitHeight : 0) + 10
        footer: Item { width: 1; height: 24 }
        model: root.view.cards
        ScrollBar.vertical: ZmScrollBar {}
        delegate: Item {
            required property maintenanceCardView modelData
            width: grid.cellWidth
            height: grid.cellHeight
            MaintenanceActionCard {
                width: parent.width - 10
                height: parent.height - 10
                card: parent.modelData
                runLabel: root.view.runLabel
                sudoLabel: root.view.sudoLabel
                onRunPressed: if (Cleaner.maintenance.press(card.action)) confirm.open()
            }
        }
    }
    // Measures the content height of a card at the cell width, laid out unseen with the first
    // card's texts (a card without them would measure lines it does not have as empty).
    Loader {
        id: probe
        active: root.view.cards.length > 0
        opacity: 0
        enabled: false
        Accessible.ignored: true
        width: grid.cellWidth - 10
        sourceComponent: MaintenanceActionCard {
            key: "cleaner.maintenance.probe"
            card: root.view.cards[0]
            runLabel: root.view.runLabel
            sudoLabel: root.view.sudoLabel
        }
    }
    MaintenanceConfirmDialog {
        id: confirm
        onFinished: (result) => { if (result === true) Cleaner.maintenance.confirm() }
    }
}
