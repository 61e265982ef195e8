import QtQuick
import ZmKit
import App

// The tab bar under a page header. Fixed and shared equally while every tab fits its
// share, scrolling with tabs packed from the start as soon as one does not.
Item {
    id: root
    objectName: "section-tab-bar"
    // Tabs: {icon, label, key, trailing (optional)}.
    property var tabs: []
    property int currentIndex: 0
    property color indicatorColor: Zm.theme.primaryColor
    property real tabHeight: 38
    readonly property bool scrolls: {
        const share = width / Math.max(1, tabs.length)
        for (let i = 0; i < repeater.count; ++i) {
            const tab = repeater.itemAt(i)
            if (tab && tab.naturalWidth > share) return true
        }
        return false
    }

    implicitHeight: tabHeight + 1
    Accessible.role: Accessible.PageTabList

    Flickable {
        anchors.fill: parent
        contentWidth: tabRow.width
        interactive: root.scrolls
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        Row {
            id: tabRow
            Repeater {
                id: repeater
                model: root.tabs
                delegate: SectionTab {
                    required property var modelData
                    required property int index
                    objectName: "section-tab-" + (modelData.key || index)
                    icon: modelData.icon || 0
                    label: modelData.label || ""
                    trailing: modelData.trailing || ""
                    key: modelData.key || ""
                    tabHeight: root.tabHeight
                    selected: index === root.currentIndex
                    width: root.scrolls ? naturalWidth : root.width / Math.max(1, root.tabs.length)
                    onClicked: root.currentIndex = index
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2
                        visible: parent.selected
                        color: root.indicatorColor
                    }
                }
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Zm.theme.borderColor
    }
}
