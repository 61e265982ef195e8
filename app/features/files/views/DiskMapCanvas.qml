import QtQuick
import ZmKit
import App

// The folder on screen: its name, size and file count, the treemap of its children with
// the cell menu, and the line naming the hovered cell.
Item {
    id: root
    required property diskMapView view

    Row {
        id: headerLine
        objectName: "diskMap.headerLine"
        width: parent.width
        spacing: 10
        ZmLabel {
            text: root.view.headerName
            textStyle: Zm.theme.titleSmall
            font.weight: Font.DemiBold
            elide: Text.ElideMiddle
            width: Math.min(implicitWidth, root.width * 0.5)
        }
        ZmLabel {
            text: root.view.headerSize
            textStyle: Zm.theme.titleSmall
            font.weight: Font.Bold
        }
        ZmLabel {
            text: root.view.headerCount
            textStyle: Zm.theme.bodyMedium
            color: Zm.theme.textSecondary
        }
    }
    DiskTreemap {
        id: map
        objectName: "diskMap.treemap"
        anchors.top: headerLine.bottom
        anchors.topMargin: 8
        anchors.bottom: hover.top
        anchors.bottomMargin: 6
        width: parent.width
        source: Files.treemap
        dark: Zm.theme.isDark
        background: Zm.theme.surfaceColor
        folderFallback: Zm.theme.borderColor
        hoverOutline: Zm.theme.textPrimary
        labelFamily: Zm.theme.bodySmall.family
        activeFocusOnTab: true
        Accessible.role: Accessible.Graphic
        Accessible.name: root.view.treemapLabel
        onTapped: path => Files.openCell(path)
        onHovered: path => Files.hoverCell(path)
        onMenuRequested: (path, x, y) => {
            Files.prepareCellMenu(path)
            menu.x = x
            menu.y = y
            menu.open()
        }
        TarvoFocusRing { visible: map.activeFocus; target: map }
        DiskMapCellMenu {
            id: menu
            onTrashRequested: confirm.open()
        }
    }
    ZmLabel {
        id: hover
        objectName: "diskMap.hoverLine"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 22
        verticalAlignment: Text.AlignVCenter
        text: Files.hoverLine
        textStyle: Zm.theme.bodySmall
        color: Zm.theme.textSecondary
        elide: Text.ElideRight
    }
    TrashConfirmDialog {
        id: confirm
        title: Files.trashTitle
        question: Files.trashQuestion
        note: Files.trashNote
        confirmLabel: Files.trashConfirm
        cancelLabel: Files.cancelLabel
        onFinished: result => { if (result === true) Files.trashCell() }
    }
}
