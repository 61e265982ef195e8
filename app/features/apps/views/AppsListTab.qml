import QtQuick
import QtQuick.Controls
import ZmKit
import App

// A tab over a list of items in titled sections (startup items, extensions, add-ons): the
// state panels, the access notice, the tool line, the chips with an optional switch, and
// the rows. What the controls do is the owner's.
Item {
    id: root
    property int tab: 1
    property appsListTabView view
    property bool switchable: false
    property var menuFor: function(index) { return [] }
    property int menuIndex: -1
    property var menuEntries: []
    signal refresh()

    function menuItems(entries) {
        const items = []
        for (let i = 0; i < entries.length; ++i) items.push({ label: entries[i].label })
        return items
    }
    signal filter(int value)
    signal search(string text)
    signal switchToggled()
    signal select(int index)
    signal switchItem(int index)
    signal reveal(int index)
    signal noticeAction()
    signal menuChosen(int index, int entry)

    Component.onCompleted: Qt.callLater(Apps.tabShown, root.tab)

    AppsStatePanel {
        anchors.fill: parent
        visible: root.view.mode === "loading" || root.view.mode === "error" || root.view.mode === "empty"
        busy: root.view.mode === "loading"
        error: root.view.mode === "error"
        icon: root.view.mode === "error" ? ZmGlyph.AlertOctagon : ZmGlyph.SearchX
        title: root.view.mode === "loading" ? root.view.loadingText
               : root.view.mode === "error" ? root.view.errorTitle : root.view.emptyText
        message: root.view.mode === "error" ? root.view.errorText : ""
        actionLabel: root.view.mode === "error" ? root.view.retryLabel : ""
        onAction: root.refresh()
    }
    AppAlert {
        id: notice
        objectName: root.objectName + ".notice"
        visible: root.view.showNotice && (root.view.mode === "list" || root.view.mode === "notice")
        width: root.view.mode === "notice" ? Math.min(parent.width, 560) : parent.width
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.view.mode === "notice" ? (parent.height - height) / 2 : 0
        tone: "warning"
        title: root.view.noticeTitle
        message: root.view.noticeBody
        actions: [
            TarvoButton {
                kind: "text"
                visible: root.view.hasNoticeAction
                text: root.view.noticeAction
                onClicked: root.noticeAction()
            },
            TarvoButton {
                kind: "text"
                text: root.view.retryLabel
                onClicked: root.refresh()
            }
        ]
    }
    Item {
        id: body
        visible: root.view.mode === "list"
        anchors.top: notice.visible ? notice.bottom : parent.top
        anchors.topMargin: notice.visible ? 12 : 0
        anchors.bottom: parent.bottom
        width: parent.width

        Row {
            id: tools
            width: parent.width
            height: 32
            spacing: 10
            TarvoTextField {
                id: searchField
                objectName: root.objectName + ".search"
                visible: root.view.hasSearch
                width: visible ? parent.width - count.width - refreshHolder.width - 20 : 0
                height: 32
                leftPadding: 32
                placeholderText: root.view.searchHint
                Accessible.name: root.view.searchHint
                onTextChanged: root.search(text)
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
                objectName: root.objectName + ".count"
                width: root.view.hasSearch ? implicitWidth : parent.width - refreshHolder.width - 10
                text: root.view.countText
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
            Item {
                id: refreshHolder
                width: 28
                height: 28
                anchors.verticalCenter: parent.verticalCenter
                TarvoIconButton {
                    objectName: root.objectName + ".refresh"
                    visible: !root.view.refreshing
                    icon: ZmGlyph.RefreshCw
                    tooltip: root.view.refreshLabel
                    Accessible.role: Accessible.Button
                    Accessible.name: root.view.refreshLabel
                    Accessible.onPressAction: root.refresh()
                    onClicked: root.refresh()
                }
                TarvoSpinner {
                    anchors.centerIn: parent
                    visible: root.view.refreshing
                    accessibleName: root.view.refreshLabel
                }
            }
        }
        Item {
            id: filters
            anchors.top: tools.bottom
            anchors.topMargin: 10
            width: parent.width
            visible: root.view.chips.length > 0
            height: visible ? Math.max(30, chipLine.implicitHeight) : 0
            AppsChipLine {
                id: chipLine
                width: parent.width - (switchRow.visible ? switchRow.width + 12 : 0)
                prefix: root.objectName + ".chip"
                chips: root.view.chips
                onChosen: (value) => root.filter(value)
            }
            Row {
                id: switchRow
                visible: root.view.hasSwitch
                anchors.right: parent.right
                height: 30
                spacing: 8
                ZmLabel {
                    text: root.view.switchLabel
                    textStyle: Zm.theme.bodySmall
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                }
                TarvoSwitch {
                    objectName: root.objectName + ".hideVendor"
                    value: root.view.switchValue
                    semanticLabel: root.view.switchLabel
                    onToggled: root.switchToggled()
                }
            }
        }
        Rectangle {
            id: rule
            anchors.top: filters.bottom
            anchors.topMargin: 10
            width: parent.width
            height: 1
            color: Zm.theme.dividerColor
        }
        ListView {
            id: rows
            objectName: root.objectName + ".rows"
            anchors.top: rule.bottom
            anchors.topMargin: 6
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            model: root.view.rows
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ZmScrollBar {}
            delegate: AppsListRowItem {
                width: rows.width
                prefix: root.objectName
                switchable: root.switchable
                actionTip: root.view.rowAction
                tagTip: root.view.tagTip
                onSelect: (index) => root.select(index)
                onSwitchItem: (index) => root.switchItem(index)
                onReveal: (index) => root.reveal(index)
                onContextRequested: (index, point) => {
                    root.menuIndex = index
                    root.menuEntries = root.menuFor(index)
                    const at = mapToItem(root, point.x, point.y)
                    contextMenu.x = Math.min(root.width - contextMenu.width, at.x)
                    contextMenu.y = Math.min(root.height - contextMenu.height, at.y)
                    contextMenu.open()
                }
            }
        }
        Column {
            objectName: root.objectName + ".message"
            anchors.centerIn: rows
            width: Math.min(rows.width, 420)
            visible: root.view.showMessage
            spacing: 6
            ZmLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.view.messageTitle
                textStyle: Zm.theme.bodyMedium
                wrapMode: Text.WordWrap
            }
            ZmLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.view.messageBody
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                wrapMode: Text.WordWrap
            }
        }
    }
    TarvoMenu {
        id: contextMenu
        objectName: root.objectName + ".menu"
        items: root.menuItems(root.menuEntries)
        onChosen: (index) => root.menuChosen(root.menuIndex, root.menuEntries[index].value)
    }
}
