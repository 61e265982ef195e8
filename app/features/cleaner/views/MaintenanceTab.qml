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
    readonly property int columns: Cleaner.maintenance.columns(grid.width + 10)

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
    // The cards in rows, each row as high as its tallest card (a description or a reply may
    // take more lines on one card than on the others), never lower than 2.73 times narrower
    // than wide. The rows stay as the cards change, so the list keeps its place.
    Flickable {
        id: grid
        objectName: "cleaner.maintenance.grid"
        readonly property real cellWidth: (width - (root.columns - 1) * 10) / root.columns
        anchors.top: summary.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        x: 24
        width: parent.width - 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: rows.height + 24
        ScrollBar.vertical: ZmScrollBar {}
        Column {
            id: rows
            width: grid.width
            spacing: 10
            Repeater {
                model: Math.ceil(root.view.cards.length / root.columns)
                delegate: Row {
                    id: cardRow
                    required property int index
                    readonly property real tallest: {
                        let height = 0
                        for (let i = 0; i < cells.count; ++i) {
                            const cell = cells.itemAt(i)
                            if (cell && cell.visible) height = Math.max(height, cell.implicitHeight)
                        }
                        return height
                    }
                    spacing: 10
                    height: Math.max(grid.cellWidth / 2.73, tallest)
                    Repeater {
                        id: cells
                        model: root.columns
                        delegate: MaintenanceActionCard {
                            required property int index
                            readonly property int cardIndex: cardRow.index * root.columns + index
                            visible: cardIndex < root.view.cards.length
                            width: grid.cellWidth
                            height: cardRow.height
                            card: visible ? root.view.cards[cardIndex] : root.view.cards[0]
                            runLabel: root.view.runLabel
                            sudoLabel: root.view.sudoLabel
                            onRunPressed: if (Cleaner.maintenance.press(card.action)) confirm.open()
                        }
                    }
                }
            }
        }
    }
    MaintenanceConfirmDialog {
        id: confirm
        onFinished: (result) => { if (result === true) Cleaner.maintenance.confirm() }
    }
}
