import QtQuick
import ZmKit
import App

// Below the results: what is selected, the move-to-Trash choice, scan again and clean.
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
        anchors.verticalCenter: root.stacked ? undefined : parent.verticalCenter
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
        anchors.right: parent.right
        anchors.bottom: root.stacked ? parent.bottom : undefined
        anchors.verticalCenter: root.stacked ? undefined : parent.verticalCenter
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
