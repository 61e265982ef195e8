import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The process table: the sortable headings over the rows, built as they scroll into
// view. A tap selects a row (or clears it); a right click offers to copy the PID or name.
Item {
    id: root
    objectName: "monitor.processes.list"
    property processTabView view
    readonly property var weights: {
        let total = 0
        for (let i = 0; i < view.columns.length; ++i) total += view.columns[i].weight
        return total
    }
    readonly property real unit: (width - 24) / Math.max(1, weights)
    // Each column's share of the width, but never narrower than its heading (with the sort
    // arrow): the name column, the widest, gives up what the others need.
    readonly property var columnWidths: {
        const columns = view.columns
        const widths = []
        let needed = 0
        for (let i = 0; i < columns.length; ++i) {
            const share = unit * columns[i].weight
            const heading = headingFont.advanceWidth(columns[i].label) + 16 + 6
            widths.push(i === 0 ? share : Math.max(share, heading))
            needed += widths[i] - share
        }
        if (widths.length > 0) widths[0] = Math.max(0, widths[0] - needed)
        return widths
    }
    property int menuPid: -1

    FontMetrics {
        id: headingFont
        font.family: Zm.theme.labelMedium.family !== "" ? Zm.theme.labelMedium.family
                                                        : Qt.application.font.family
        font.pixelSize: Zm.theme.labelMedium.size
        font.letterSpacing: Zm.theme.labelMedium.letterSpacing
        font.weight: Font.DemiBold
    }

    Row {
        id: headings
        x: 12
        width: parent.width - 24
        height: 30
        Repeater {
            model: root.view.columns
            delegate: ProcessColumnHeader {
                required property processColumnView modelData
                required property int index
                width: root.columnWidths[index] ?? 0
                height: headings.height
                column: modelData
            }
        }
    }
    Rectangle {
        id: rule
        anchors.top: headings.bottom
        width: parent.width
        height: 1
        color: Zm.theme.borderColor
    }
    ListView {
        id: rows
        objectName: "monitor.processes.rows"
        anchors.top: rule.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: Monitor.processRows
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        ScrollBar.vertical: ZmScrollBar {}
        delegate: ProcessRow {
            width: rows.width
            columnWidths: root.columnWidths
            showThreads: root.view.showThreads
            onContextRequested: (pid) => {
                root.menuPid = pid
                contextMenu.x = Math.min(root.width - contextMenu.width, mapToItem(root, 0, 0).x + width / 3)
                contextMenu.y = mapToItem(root, 0, height).y
                contextMenu.open()
            }
        }
    }
    TarvoMenu {
        id: contextMenu
        objectName: "monitor.processes.menu"
        items: [
            { label: root.view.copyPid, icon: ZmGlyph.Copy },
            { label: root.view.copyName, icon: ZmGlyph.Copy }
        ]
        onChosen: (index) => {
            if (index === 0) Monitor.copyPid(root.menuPid)
            else Monitor.copyProcessName(root.menuPid)
        }
    }
}
