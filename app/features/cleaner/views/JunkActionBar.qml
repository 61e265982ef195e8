import QtQuick
import ZmKit
import App

// Below the results: what is selected, the move-to-Trash choice, scan again and clean. The
// buttons go under the selection, at the right, when the two do not fit on one line; both
// rows are placed from the card's own height, so the buttons never leave the card.
AppCard {
    id: root
    objectName: "cleaner.junk.actionBar"
    property JunkTabModel tab
    readonly property bool stacked: left.implicitWidth + right.implicitWidth + 24 > width - 2 * effectivePadding
    signal cleanRequested()

    implicitHeight: (stacked ? left.implicitHeight + right.implicitHeight + 8 : Math.max(left.implicitHeight, right.implicitHeight)) + 2 * effectivePadding

    Row {
        id: left
        spacing: 16
        y: root.stacked ? 0 : (parent.height - height) / 2
        JunkMonoLine {
            objectName: "cleaner.junk.selectionSummary"
            anchors.verticalCenter: parent.verticalCenter
            size: 12
            tone: Zm.theme.surfaces.ink
            text: root.tab.selectedSummaryText
        }
        JunkTrashCheckbox {
            anchors.verticalCenter: parent.verticalCenter
            checked: root.tab.moveToTrash
            label: root.tab.moveToTrashText
            onFlipped: root.tab.toggleMoveToTrash()
        }
    }
    Row {
        id: right
        spacing: 8
        x: parent.width - width
        y: root.stacked ? left.height + 8 : (parent.height - height) / 2
        TarvoButton {
            objectName: "cleaner.junk.scanAgain"
            kind: "secondary"
            icon: ZmGlyph.RefreshCw
            text: root.tab.scanAgainText
            onClicked: root.tab.scanAgain()
        }
        TarvoButton {
            objectName: "cleaner.junk.clean"
            kind: "filled"
            destructive: true
            icon: ZmGlyph.Trash2
            text: root.tab.cleanButtonText
            enabled: root.tab.cleanEnabled
            onClicked: root.cleanRequested()
        }
    }
}
