import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The workshop: the header with the number of tools and the seventeen tools as cards,
// grouped by section. A card opens its tool in the tool dialog.
Item {
    id: root
    objectName: "page-tools"
    readonly property toolsPageView page: Tools.page
    readonly property color accent: Tools.accent(Zm.theme.isDark)

    AppPageHeader {
        id: header
        objectName: "tools.header"
        x: 24
        y: 16
        width: parent.width - 48
        title: root.page.title
        subtitle: root.page.subtitle
        accent: root.accent
    }
    Flickable {
        id: scroller
        objectName: "tools.list"
        anchors.top: header.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        x: 24
        width: parent.width - 48
        contentHeight: sections.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // In the page's right margin, clear of the cards' chevrons.
        ScrollBar.vertical: ZmScrollBar {
            parent: root
            anchors.left: scroller.right
            anchors.top: scroller.top
            anchors.bottom: scroller.bottom
        }

        Column {
            id: sections
            width: scroller.width
            spacing: 16
            Repeater {
                model: root.page.sections
                delegate: Column {
                    required property toolSectionView modelData
                    width: sections.width
                    spacing: 6
                    ToolSectionHeader {
                        width: parent.width
                        label: modelData.label
                    }
                    ToolGrid {
                        width: parent.width
                        tools: modelData.tools
                        onOpened: (key) => dialog.show(key)
                    }
                }
            }
        }
    }
    ToolDialog { id: dialog }
}
