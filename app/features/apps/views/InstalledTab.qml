import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The installed applications: the tool row, the source chips and the rows, with the
// uninstall sheet beside the list from 1100 pixels on and instead of it below.
Item {
    id: root
    objectName: "apps.installed"
    readonly property installedListView view: Apps.installed
    readonly property bool side: Apps.sideBySide(width)
    readonly property bool listShown: view.mode === "list" && (!view.sheetVisible || side)
    property string menuPath: ""

    // The menu's entries as the menu takes them: the glyph travels as the value, the
    // critical colour as the selection.
    function menuItems(entries) {
        const items = []
        for (let i = 0; i < entries.length; ++i)
            items.push({ label: entries[i].label, icon: entries[i].value, critical: entries[i].selected })
        return items
    }

    Component.onCompleted: Qt.callLater(Apps.tabShown, 0)

    AppsStatePanel {
        anchors.fill: parent
        visible: root.view.mode !== "list"
        busy: root.view.mode === "loading" || root.view.mode === "leftovers"
        error: root.view.mode === "error"
        icon: ZmGlyph.AlertOctagon
        title: root.view.mode === "loading" ? root.view.loadingText
               : root.view.mode === "leftovers" ? root.view.leftoversText : root.view.errorTitle
        message: root.view.mode === "error" ? root.view.errorText : ""
        actionLabel: root.view.mode === "error" ? root.view.retryLabel : ""
        onAction: Apps.loadApps()
    }
    Item {
        id: list
        visible: root.listShown
        width: root.view.sheetVisible ? parent.width - sheet.width - 16 : parent.width
        height: parent.height

        Row {
            id: tools
            width: parent.width
            height: 32
            spacing: 10
            TarvoTextField {
                id: search
                objectName: "apps.installed.search"
                width: parent.width - sort.width - refresh.width - 20
                height: 32
                leftPadding: 32
                placeholderText: root.view.searchHint
                Accessible.name: root.view.searchHint
                Component.onCompleted: text = root.view.searchQuery
                onTextChanged: Apps.setSearch(text)
                ZmIcon {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: ZmGlyph.Search
                    size: 14
                    color: Zm.theme.textSecondary
                }
            }
            TarvoDropdown {
                id: sort
                objectName: "apps.installed.sort"
                anchors.verticalCenter: parent.verticalCenter
                items: root.view.sortOptions
                value: root.view.sortValue
                accessibleName: root.view.sortOptions[root.view.sortValue].label
                onChosen: (mode) => Apps.setSort(mode)
            }
            Item {
                id: refresh
                width: 28
                height: 28
                anchors.verticalCenter: parent.verticalCenter
                TarvoIconButton {
                    objectName: "apps.installed.refresh"
                    visible: !root.view.refreshing
                    icon: ZmGlyph.RefreshCw
                    tooltip: root.view.refreshLabel
                    Accessible.role: Accessible.Button
                    Accessible.name: root.view.refreshLabel
                    Accessible.onPressAction: Apps.loadApps()
                    onClicked: Apps.loadApps()
                }
                TarvoSpinner {
                    anchors.centerIn: parent
                    visible: root.view.refreshing
                    accessibleName: root.view.refreshLabel
                }
            }
        }
        AppsChipLine {
            id: chips
            objectName: "apps.installed.sources"
            anchors.top: tools.bottom
            anchors.topMargin: 10
            width: parent.width
            visible: root.view.showChips
            height: visible ? implicitHeight : 0
            prefix: "apps.installed.source"
            chips: root.view.chips
            onChosen: (value) => Apps.setSourceFilter(value)
        }
        ListView {
            id: rows
            objectName: "apps.installed.rows"
            anchors.top: chips.bottom
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            model: Apps.appRows
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ZmScrollBar {}
            delegate: AppListRow {
                width: rows.width
                contentsLabel: root.view.contentsLabel
                uninstallLabel: root.view.uninstallLabel
                onContextRequested: (path, point) => {
                    root.menuPath = path
                    const at = mapToItem(root, point.x, point.y)
                    contextMenu.x = Math.min(root.width - contextMenu.width, at.x)
                    contextMenu.y = Math.min(root.height - contextMenu.height, at.y)
                    contextMenu.open()
                }
            }
        }
        ZmLabel {
            objectName: "apps.installed.empty"
            anchors.centerIn: rows
            visible: root.view.showEmpty
            text: root.view.emptyText
            textStyle: Zm.theme.bodyMedium
            color: Zm.theme.textSecondary
        }
    }
    UninstallSheet {
        id: sheet
        visible: root.view.sheetVisible && root.view.mode === "list"
        anchors.right: parent.right
        width: root.side ? 480 : parent.width
        height: parent.height
    }
    TarvoMenu {
        id: contextMenu
        objectName: "apps.installed.menu"
        items: root.menuItems(root.view.menu)
        onChosen: (index) => Apps.appAction(root.menuPath, index)
    }
    PackageContentsDialog {
        id: contents
    }
    Connections {
        target: Apps
        function onContentsRequested(path) { contents.openFor(path) }
    }
}
