import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The hosts editor: the administrator note, search and actions, the add row, the lines
// of the file with a switch per entry, and the save bar once something changed.
Item {
    id: root
    objectName: "tools.hosts"
    readonly property var tool: Tools.hosts
    readonly property hostsToolView view: tool ? tool.view : emptyView
    property hostsToolView emptyView
    property bool adding: false

    Component.onCompleted: Qt.callLater(() => { if (root.tool) root.tool.load() })

    function addEntry() {
        if (!root.tool.add(ip.text, hostname.text, comment.text)) return
        ip.text = ""
        hostname.text = ""
        comment.text = ""
        root.adding = false
    }

    AppAlert {
        id: note
        x: 16
        y: 8
        width: parent.width - 32
        tone: "warning"
        message: root.view.adminWarning
    }
    Row {
        id: toolbar
        anchors.top: note.bottom
        anchors.topMargin: 10
        x: 16
        width: parent.width - 32
        spacing: 8
        TarvoTextField {
            id: search
            objectName: "tools.hosts.search"
            width: parent.width - counter.width - addToggle.width - flush.width - reload.width - 4 * 8
            placeholderText: root.view.searchHint
            Accessible.name: root.view.searchHint
            onTextChanged: if (root.tool) root.tool.setSearchQuery(text)
        }
        ZmLabel {
            id: counter
            objectName: "tools.hosts.count"
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.count
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
        }
        TarvoButton {
            id: addToggle
            objectName: "tools.hosts.addEntry"
            kind: "text"
            icon: ZmGlyph.Plus
            text: root.view.addEntryLabel
            onClicked: root.adding = !root.adding
        }
        TarvoButton {
            id: flush
            objectName: "tools.hosts.flush"
            kind: "text"
            icon: ZmGlyph.RefreshCw
            text: root.view.flushLabel
            busy: root.tool ? root.tool.flushing : false
            enabled: !busy
            onClicked: root.tool.flushDns()
        }
        TarvoButton {
            id: reload
            objectName: "tools.hosts.reload"
            kind: "text"
            icon: ZmGlyph.RefreshCw
            text: root.view.reloadLabel
            enabled: root.view.reloadEnabled
            onClicked: root.tool.load()
        }
    }
    Rectangle {
        id: addRow
        objectName: "tools.hosts.addRow"
        visible: root.adding
        anchors.top: toolbar.bottom
        anchors.topMargin: 8
        width: parent.width
        height: visible ? 48 : 0
        color: Zm.theme.selectedWash
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 32
            spacing: 8
            TarvoTextField {
                id: ip
                objectName: "tools.hosts.ip"
                width: 150
                placeholderText: root.view.ipHint
                font.family: ZmFonts.mono
                Accessible.name: root.view.ipHint
                onAccepted: root.addEntry()
            }
            TarvoTextField {
                id: hostname
                objectName: "tools.hosts.hostname"
                width: 200
                placeholderText: root.view.hostnameHint
                font.family: ZmFonts.mono
                Accessible.name: root.view.hostnameHint
                onAccepted: root.addEntry()
            }
            TarvoTextField {
                id: comment
                objectName: "tools.hosts.comment"
                width: parent.width - ip.width - hostname.width - add.width - cancel.width - 4 * 8
                placeholderText: root.view.commentHint
                Accessible.name: root.view.commentHint
                onAccepted: root.addEntry()
            }
            TarvoButton {
                id: add
                objectName: "tools.hosts.add"
                text: root.view.addLabel
                onClicked: root.addEntry()
            }
            TarvoIconButton {
                id: cancel
                anchors.verticalCenter: parent.verticalCenter
                icon: ZmGlyph.X
                tooltip: root.view.cancelLabel
                onClicked: {
                    ip.text = ""
                    hostname.text = ""
                    comment.text = ""
                    root.adding = false
                }
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: addRow.bottom
        anchors.topMargin: 8
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
    Item {
        id: content
        anchors.top: divider.bottom
        anchors.bottom: saveBar.visible ? saveBar.top : parent.bottom
        width: parent.width

        TarvoSpinner {
            objectName: "tools.hosts.loading"
            visible: root.view.body === "loading"
            anchors.centerIn: parent
        }
        ZmLabel {
            objectName: "tools.hosts.empty"
            visible: root.view.body === "empty"
            anchors.centerIn: parent
            text: root.view.emptyText
            textStyle: Zm.theme.bodyMedium
            color: Zm.theme.textSecondary
        }
        ListView {
            id: list
            objectName: "tools.hosts.list"
            visible: root.view.body === "list"
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.rows
            ScrollBar.vertical: ZmScrollBar {}
            delegate: HostsLine {
                required property hostsRowView modelData
                width: list.width
                row: modelData
                systemBadge: root.view.systemBadge
                removeTip: root.view.removeTip
                onToggled: root.tool.toggle(modelData.index)
                onRemoved: root.tool.remove(modelData.index)
            }
        }
    }
    Rectangle {
        id: saveBar
        objectName: "tools.hosts.saveBar"
        visible: root.view.unsaved
        anchors.bottom: parent.bottom
        width: parent.width
        height: 52
        color: Zm.theme.nestedSurface
        ZmLabel {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.unsavedText
            textStyle: Zm.theme.bodyMedium
        }
        TarvoButton {
            objectName: "tools.hosts.save"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            icon: ZmGlyph.Save
            busy: root.view.saving
            enabled: !root.view.saving
            text: root.view.saveLabel
            onClicked: root.tool.save()
        }
    }
}
