import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The scheduled jobs: search, filter chips, count and refresh, what could not be read, then
// the jobs with their switches and details. Failures come as toasts; a refused delete opens
// a dialog.
Item {
    id: root
    objectName: "tools.jobs"
    readonly property var tool: Tools.jobs
    readonly property jobsToolView view: tool ? tool.view : emptyView
    property jobsToolView emptyView
    property int expandedIndex: -1

    Component.onCompleted: Qt.callLater(() => { if (root.tool) root.tool.load() })
    Connections {
        target: root.tool
        function onRefused(message) {
            refusal.message = message
            refusal.open()
        }
    }

    Row {
        id: header
        x: 16
        y: 8
        width: parent.width - 32
        height: 36
        spacing: 8
        TarvoTextField {
            id: search
            objectName: "tools.jobs.search"
            width: parent.width - chips.width - count.width - refresh.width - 3 * 8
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
                    objectName: "tools.jobs.filter." + modelData.mode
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
            objectName: "tools.jobs.count"
            anchors.verticalCenter: parent.verticalCenter
            label: root.view.shownCount
        }
        Item {
            id: refresh
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            TarvoIconButton {
                objectName: "tools.jobs.refresh"
                visible: !root.view.loading
                icon: ZmGlyph.RefreshCw
                tooltip: root.view.refreshTip
                onClicked: root.tool.load()
            }
            TarvoSpinner {
                visible: root.view.loading
                anchors.centerIn: parent
                accessibleName: root.view.refreshTip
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
    AppAlert {
        id: unreadable
        objectName: "tools.jobs.unreadable"
        visible: root.view.unreadable !== ""
        anchors.top: divider.bottom
        anchors.topMargin: visible ? 8 : 0
        x: 16
        width: parent.width - 32
        height: visible ? implicitHeight : 0
        tone: "warning"
        message: root.view.unreadable
    }
    Item {
        anchors.top: unreadable.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        ToolBusyView {
            objectName: "tools.jobs.scanning"
            visible: root.view.body === "loading"
            anchors.fill: parent
            text: root.view.scanning
        }
        TarvoEmptyState {
            objectName: "tools.jobs.error"
            visible: root.view.body === "error"
            anchors.fill: parent
            error: true
            message: root.view.errorText
            actions: [
                TarvoButton {
                    kind: "secondary"
                    text: root.view.retryLabel
                    onClicked: root.tool.load()
                }
            ]
        }
        TarvoEmptyState {
            objectName: "tools.jobs.empty"
            visible: root.view.body === "empty"
            anchors.fill: parent
            icon: ZmGlyph.Clock4
            title: root.view.emptyText
        }
        ListView {
            id: list
            objectName: "tools.jobs.list"
            visible: root.view.body === "list"
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            spacing: 2
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.rows
            ScrollBar.vertical: ZmScrollBar {}
            delegate: JobRow {
                required property jobRowView modelData
                required property int index
                width: list.width
                row: modelData
                expanded: root.expandedIndex === index
                deleteTip: root.view.deleteTip
                copyLabel: root.view.copyLabel
                revealLabel: root.view.revealLabel
                onTapped: root.expandedIndex = root.expandedIndex === index ? -1 : index
                onToggled: root.tool.toggle(modelData.index)
                onRemoved: root.tool.remove(modelData.index)
                onCopied: root.tool.copyCommand(modelData.index)
                onRevealed: root.tool.reveal(modelData.index)
            }
        }
    }
    TarvoDialog {
        id: refusal
        objectName: "tools.jobs.refusal"
        property string message: ""
        Rectangle {
            implicitWidth: 420 + 48
            implicitHeight: refusalColumn.implicitHeight + 48
            radius: 6
            color: Zm.theme.dialogBackground
            Accessible.role: Accessible.Dialog
            Accessible.name: root.view.cannotDeleteTitle
            Column {
                id: refusalColumn
                x: 24
                y: 24
                width: 420
                spacing: 12
                ZmLabel {
                    text: root.view.cannotDeleteTitle
                    textStyle: Zm.theme.titleLarge
                    Accessible.role: Accessible.Heading
                }
                TextEdit {
                    objectName: "tools.jobs.refusal.text"
                    width: parent.width
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    text: refusal.message
                    color: Zm.theme.textPrimary
                    font.pixelSize: 13
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                TarvoButton {
                    objectName: "tools.jobs.refusal.ok"
                    anchors.right: parent.right
                    text: root.view.okLabel
                    onClicked: refusal.finish(undefined)
                }
            }
        }
    }
}
