import QtQuick
import ZmKit
import App

// The categories of the result, largest first, with Select All, Deselect All and the
// selected total.
Item {
    id: root
    objectName: "cleaner.junk.categoryList"
    property JunkCategoryListModel list
    readonly property var s: Zm.theme.surfaces

    ZmLabel {
        anchors.centerIn: parent
        width: parent.width - 32
        visible: !root.list.hasResults
        horizontalAlignment: Text.AlignHCenter
        text: root.list.noResultsText
        textStyle: Zm.theme.bodySmall
        color: root.s.inkMuted
        wrapMode: Text.Wrap
    }
    // The total never shortens: when the row cannot hold it beside the buttons, the buttons
    // move to a line of their own below it.
    Item {
        id: header
        readonly property bool stacked: total.implicitWidth + buttons.implicitWidth + 16 + 12 + 8 > width
        visible: root.list.hasResults
        width: parent.width
        height: stacked ? 44 + buttons.implicitHeight : 44
        ZmLabel {
            id: total
            objectName: "cleaner.junk.categoryTotal"
            x: 16
            y: 22 - height / 2
            text: root.list.headerText
            textStyle: Zm.theme.labelLarge
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: header.stacked ? 38 : 22 - height / 2
            spacing: 12
            TarvoButton {
                objectName: "cleaner.junk.selectAll"
                kind: "text"
                text: root.list.selectAllText
                onClicked: root.list.selectAll()
            }
            TarvoButton {
                objectName: "cleaner.junk.deselectAll"
                kind: "text"
                text: root.list.deselectAllText
                onClicked: root.list.deselectAll()
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: root.s.line }
    }
    ListView {
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        visible: root.list.hasResults
        clip: true
        topMargin: 6
        bottomMargin: 6
        model: root.list
        delegate: CategoryItem {
            required property string categoryId
            required property string label
            required property string sizeText
            required property bool selected
            required property bool active
            required property string accessibleLabel
            x: 6
            width: ListView.view.width - 12
            icon: Cleaner.categoryIcon(categoryId)
            text: label
            size: sizeText
            ticked: selected
            current: active
            semanticLabel: accessibleLabel
            onToggled: root.list.toggleCategory(categoryId)
            onTapped: root.list.activate(categoryId)
        }
    }
    Item {
        id: footer
        visible: root.list.hasResults
        anchors.bottom: parent.bottom
        width: parent.width
        height: 44
        Rectangle { width: parent.width; height: 1; color: root.s.line }
        ZmLabel {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.list.selectedLabel
            textStyle: Zm.theme.bodySmall
            color: root.s.inkMuted
        }
        ZmLabel {
            objectName: "cleaner.junk.selectedBytes"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.list.selectedBytesText
            textStyle: Zm.theme.bodySmall
            font.weight: Font.Bold
        }
    }
}
