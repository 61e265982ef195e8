import QtQuick
import ZmKit
import App

// The menu of one cell: reveal; for anything but a bucket also copy the path and move to
// the Trash, the move greyed with its reason when the cell may not be moved.
TarvoMenu {
    id: root
    objectName: "diskMap.cellMenu"
    readonly property diskMapCellMenu view: Files.cellMenu
    signal trashRequested()

    items: {
        const entries = [{ label: root.view.revealLabel, icon: ZmGlyph.Folder, key: "diskMap.reveal" }]
        if (root.view.showCopyAndTrash) {
            entries.push({ label: root.view.copyLabel, icon: ZmGlyph.Copy, key: "diskMap.copyPath" })
            entries.push({
                label: root.view.trashEnabled ? root.view.trashLabel
                                              : root.view.trashLabel + " — " + root.view.refusalText,
                icon: ZmGlyph.Trash2, critical: root.view.trashEnabled, key: "diskMap.moveToTrash"
            })
        }
        return entries
    }
    onChosen: index => {
        if (index === 0) Files.revealCell()
        else if (index === 1) Files.copyCellPath()
        else if (index === 2 && root.view.trashEnabled) root.trashRequested()
    }
}
