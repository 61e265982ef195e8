import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The startup scripts: search, source chips, count and rescan; the failure alert; then the
// jobs grouped by source, one of them opened with its details.
Item {
    id: root
    objectName: "tools.startup"
    readonly property var tool: Tools.startupScripts
    readonly property startupScriptsToolView view: tool ? tool.view : emptyView
    property startupScriptsToolView emptyView
    property int expandedPosition: -1

    Component.onCompleted: Qt.callLater(() => { if (root.tool) root.tool.scan() })

    Row {
        id: header
        x: 16
        y: 8
        width: parent.width - 32
        height: 36
        spacing: 8
        TarvoTextField {
            objectName: "tools.startup.search"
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
                    objectName: "tools.startup.filter." + modelData.mode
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
            objectName: "tools.startup.count"
            anchors.verticalCenter: parent.verticalCenter
            label: root.view.shownCount
        }
        Item {
            id: rescan
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            TarvoIconButton {
                objectName: "tools.startup.rescan"
                visible: !root.view.loading
                icon: ZmGlyph.RefreshCw
                tooltip: root.view.rescanTip
                onClicked: {
                    root.expandedPosition = -1
                    root.tool.scan()
                }
            }
            TarvoSpinner {
                visible: root.view.loading
                anchors.centerIn: parent
                accessibleName: root.view.rescanTip
            }
        }
    }
    AppAlert {
        id: alert
        objectName: "tools.startup.alert"
        visible: root.view.errorText !== ""
        anchors.top: header.bottom
        anchors.topMargin: 8
        x: 16
        width: parent.width - 32
        height: visible ? implicitHeight : 0
        tone: "error"
        message: root.view.errorText
        actions: [
            TarvoButton {
                objectName: "tools.startup.dismiss"
                kind: "text"
                text: root.view.dismissLabel
                onClicked: root.tool.clearError()
            }
        ]
    }
    Rectangle {
        id: divider
        anchors.top: alert.bottom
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
            objectName: "tools.startup.error"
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
            objectName: "tools.startup.empty"
            visible: root.view.body === "empty"
            anchors.fill: parent
            icon: ZmGlyph.Rocket
            title: root.view.emptyText
        }
        ListView {
            id: list
            objectName: "tools.startup.list"
            visible: root.view.body === "list"
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.items
            ScrollBar.vertical: ZmScrollBar {}
            delegate: Item {
                id: entry
                required property startupListItem modelData
                width: list.width
                height: modelData.header ? heading.height : row.implicitHeight
                StartupSourceHeader {
                    id: heading
                    visible: entry.modelData.header
                    width: parent.width
                    item: entry.modelData
                }
                StartupScriptRow {
                    id: row
                    visible: !entry.modelData.header
                    width: parent.width
                    item: entry.modelData
                    expanded: !entry.modelData.header && root.expandedPosition === entry.modelData.position
                    argumentsHeading: root.view.argumentsHeading
                    previewHeading: root.view.previewHeading
                    revealLabel: root.view.revealLabel
                    onTapped: root.expandedPosition = expanded ? -1 : entry.modelData.position
                    onSwitched: root.tool.toggle(entry.modelData.position)
                    onRevealed: root.tool.reveal(entry.modelData.path)
                }
            }
        }
    }
}
