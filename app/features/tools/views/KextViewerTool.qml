import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The kernel extensions or modules: search, filter chips, count and rescan, then the list
// with one opened entry's details.
Item {
    id: root
    objectName: "tools.kext"
    readonly property var tool: Tools.kext
    readonly property kextToolView view: tool ? tool.view : emptyView
    property kextToolView emptyView
    property int expandedIndex: -1

    Component.onCompleted: Qt.callLater(() => { if (root.tool) root.tool.scan() })

    Row {
        id: header
        x: 16
        y: 8
        width: parent.width - 32
        height: 36
        spacing: 8
        TarvoTextField {
            objectName: "tools.kext.search"
            width: parent.width - chips.width - count.width - rescan.width - 3 * 8
            height: 36
            placeholderText: root.view.searchHint
            Accessible.name: root.view.searchHint
            onTextChanged: if (root.tool) root.tool.setSearchQuery(text)
        }
        Row {
            id: chips
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Repeater {
                model: root.view.chips
                delegate: TarvoChoice {
                    required property toolFilterChip modelData
                    objectName: "tools.kext.filter." + modelData.mode
                    selected: modelData.selected
                    paddingH: 10
                    paddingV: 5
                    semanticLabel: modelData.label
                    onTapped: root.tool.setFilter(modelData.mode)
                    ZmLabel {
                        text: modelData.label
                        textStyle: Zm.theme.labelMedium
                        font.weight: modelData.selected ? Font.DemiBold : Font.Normal
                        Accessible.ignored: true
                    }
                }
            }
        }
        AppBadge {
            id: count
            objectName: "tools.kext.count"
            anchors.verticalCenter: parent.verticalCenter
            label: root.view.shownCount
        }
        Item {
            id: rescan
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            TarvoIconButton {
                objectName: "tools.kext.rescan"
                visible: !root.view.loading
                icon: ZmGlyph.RefreshCw
                tooltip: root.view.rescanTip
                onClicked: root.tool.scan()
            }
            TarvoSpinner {
                visible: root.view.loading
                anchors.centerIn: parent
                accessibleName: root.view.rescanTip
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: header.bottom
        anchors.topMargin: 8
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
    Item {
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        ToolBusyView {
            visible: root.view.body === "loading"
            anchors.fill: parent
            text: root.view.scanning
        }
        TarvoEmptyState {
            objectName: "tools.kext.error"
            visible: root.view.body === "error"
            anchors.fill: parent
            error: true
            message: root.view.errorText
            actions: [
                TarvoButton {
                    kind: "secondary"
                    icon: ZmGlyph.RefreshCw
                    text: root.view.retryLabel
                    onClicked: root.tool.scan()
                }
            ]
        }
        TarvoEmptyState {
            objectName: "tools.kext.empty"
            visible: root.view.body === "empty"
            anchors.fill: parent
            icon: ZmGlyph.Puzzle
            title: root.view.emptyText
        }
        ListView {
            id: list
            objectName: "tools.kext.list"
            visible: root.view.body === "list"
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.rows
            ScrollBar.vertical: ZmScrollBar {}
            delegate: KextRow {
                required property kextRowView modelData
                required property int index
                width: list.width
                row: modelData
                expanded: root.expandedIndex === index
                loadedLabel: root.view.loadedLabel
                revealLabel: root.view.revealLabel
                onTapped: root.expandedIndex = root.expandedIndex === index ? -1 : index
                onRevealed: root.tool.reveal(modelData.path)
            }
        }
    }
}
