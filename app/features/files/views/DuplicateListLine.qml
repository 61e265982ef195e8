import QtQuick
import ZmKit
import App

// One line of the duplicates list, drawn as its part of the group's card: the header (icon,
// name, size, copies), a file, or the footer with the group's buttons and the gap to the
// next card.
Item {
    id: root
    property duplicatesView view
    required property int kind  // 0 header, 1 file, 2 footer
    required property int group
    required property string title
    required property string size
    required property string copies
    required property string path
    required property string shownPath
    required property string date
    required property bool keeper
    required property bool selected
    required property string accessibleName
    required property int selectedCount
    required property string deleteLabel
    signal deleteRequested(int group)
    readonly property real gap: 10
    // A focused file's ring reaches past its line: over the lines beside it.
    z: activeFocus ? 1 : 0
    implicitHeight: kind === 0 ? 44 : kind === 1 ? 28 : 44 + gap

    // The card: rounded at its top on the header and at its bottom on the footer, square
    // where one line meets the next.
    Item {
        id: card
        width: parent.width
        height: parent.height - (root.kind === 2 ? root.gap : 0)
        Rectangle {
            anchors.fill: parent
            radius: root.kind === 1 ? 0 : DesktopTokens.borderRadiusSm
            color: Zm.theme.surfaceColor
        }
        Rectangle {
            visible: root.kind !== 1
            y: root.kind === 0 ? parent.height / 2 : 0
            width: parent.width
            height: parent.height / 2
            color: Zm.theme.surfaceColor
        }
    }
    Loader {
        objectName: "duplicates.line"
        x: 12
        width: parent.width - 24
        height: card.height
        sourceComponent: root.kind === 0 ? header : root.kind === 1 ? fileRow : footer
    }
    Component {
        id: header
        DuplicateGroupHeader {
            title: root.title
            size: root.size
            copies: root.copies
        }
    }
    Component {
        id: fileRow
        DuplicateFileRow {
            path: root.path
            shownPath: root.shownPath
            date: root.date
            keeper: root.keeper
            selected: root.selected
            accessibleName: root.accessibleName
            view: root.view
        }
    }
    Component {
        id: footer
        DuplicateGroupFooter {
            group: root.group
            selectedCount: root.selectedCount
            deleteLabel: root.deleteLabel
            view: root.view
            onDeleteRequested: root.deleteRequested(root.group)
        }
    }
}
