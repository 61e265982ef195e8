import QtQuick
import ZmKit
import App

// The Processes tab: search, count, refresh and the end-process button above the table.
// The list is read while this tab exists; leaving it resets sort, search and selection.
Item {
    id: root
    objectName: "monitor.processes"
    readonly property processTabView view: Monitor.processes

    MonitorWatch { feed: MonitorWatch.Processes }

    Row {
        id: toolbar
        width: parent.width
        height: 32
        spacing: 10
        TarvoTextField {
            id: search
            objectName: "monitor.processes.search"
            width: parent.width - count.width - refresh.width - (endButton.visible ? endButton.width + 10 : 0) - 20
            height: 32
            leftPadding: 32
            placeholderText: root.view.searchHint
            onTextChanged: Monitor.searchProcesses(text)
            ZmIcon {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                glyph: ZmGlyph.Search
                size: 14
                color: Zm.theme.textSecondary
            }
        }
        ZmLabel {
            id: count
            objectName: "monitor.processes.count"
            text: root.view.count
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
        }
        TarvoIconButton {
            id: refresh
            objectName: "monitor.processes.refresh"
            icon: ZmGlyph.RefreshCw
            tooltip: root.view.refreshTooltip
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Button
            Accessible.name: root.view.refreshTooltip
            Accessible.onPressAction: Monitor.refreshProcesses()
            onClicked: Monitor.refreshProcesses()
        }
        ForceQuitButton {
            id: endButton
            visible: root.view.showEnd
            view: root.view
            anchors.verticalCenter: parent.verticalCenter
            onEndRequested: (force) => {
                confirm.view = Monitor.endProcessDialog(force)
                confirm.open()
            }
        }
    }
    ProcessList {
        anchors.top: toolbar.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        view: root.view
    }
    EndProcessDialog {
        id: confirm
        onFinished: (result) => { if (result === true) Monitor.endSelectedProcess(confirm.view.force) }
    }
}
