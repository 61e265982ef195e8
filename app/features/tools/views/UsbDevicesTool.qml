import QtQuick
import QtQuick.Controls
import ZmKit
import App

// Lists the connected USB devices under a search field, their count and a rescan button;
// a hub's row folds its devices away, and any row shows its vendor and product numbers
// when opened.
Item {
    id: root
    objectName: "tools.usb"
    readonly property var tool: Tools.usb
    readonly property usbToolView view: tool ? tool.view : emptyView
    property usbToolView emptyView

    Component.onCompleted: Qt.callLater(() => { if (root.tool) root.tool.scan() })

    Row {
        id: header
        x: 16
        y: 8
        width: parent.width - 32
        height: 36
        spacing: 10
        TarvoTextField {
            objectName: "tools.usb.search"
            width: parent.width - (count.visible ? count.width + 10 : 0) - refresh.width - 10
            height: 36
            leftPadding: 34
            placeholderText: root.view.searchHint
            Accessible.name: root.view.searchHint
            onTextChanged: if (root.tool) root.tool.setSearchQuery(text)
            ZmIcon {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                glyph: ZmGlyph.Search
                size: 16
                color: Zm.theme.textSecondary
            }
        }
        AppBadge {
            id: count
            objectName: "tools.usb.count"
            visible: root.view.count !== ""
            anchors.verticalCenter: parent.verticalCenter
            label: root.view.count
        }
        Item {
            id: refresh
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            TarvoIconButton {
                objectName: "tools.usb.refresh"
                visible: !root.view.loading
                icon: ZmGlyph.RefreshCw
                tooltip: root.view.refreshTip
                onClicked: root.tool.scan()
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
    Item {
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        ToolBusyView {
            objectName: "tools.usb.loading"
            visible: root.view.body === "loading"
            anchors.fill: parent
            text: root.view.scanning
        }
        TarvoEmptyState {
            objectName: "tools.usb.error"
            visible: root.view.body === "error"
            anchors.fill: parent
            error: true
            message: root.view.errorText
            actions: [
                TarvoButton {
                    objectName: "tools.usb.retry"
                    kind: "secondary"
                    icon: ZmGlyph.RefreshCw
                    text: root.view.retryLabel
                    onClicked: root.tool.scan()
                }
            ]
        }
        TarvoEmptyState {
            objectName: "tools.usb.empty"
            visible: root.view.body === "empty"
            anchors.fill: parent
            icon: ZmGlyph.Usb
            title: root.view.emptyText
        }
        ListView {
            id: list
            objectName: "tools.usb.list"
            visible: root.view.body === "list"
            anchors.fill: parent
            anchors.topMargin: 6
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.rows
            ScrollBar.vertical: ZmScrollBar {}
            delegate: UsbDeviceRow {
                required property usbRowView modelData
                width: list.width
                row: modelData
                detailsTip: root.view.detailsTip
                copyTip: root.view.copyTip
                onActivated: root.tool.activate(modelData.key)
                onDetailsToggled: root.tool.toggleDetails(modelData.key)
                onCopied: (index) => root.tool.copyDetail(modelData.key, index)
            }
        }
    }
}
