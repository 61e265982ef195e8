import QtQuick
import ZmKit
import App

// A column header that orders the table; the current column is bold with its direction.
Item {
    id: root
    property string label: ""
    property int column: 0
    property bool alignRight: false
    property largeFilesView view
    readonly property bool current: view.sortColumn === column
    implicitHeight: 22
    activeFocusOnTab: true
    Accessible.role: Accessible.ColumnHeader
    Accessible.name: label
    Accessible.onPressAction: Files.sortLargeFiles(column)
    Keys.onSpacePressed: Files.sortLargeFiles(column)

    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: root.alignRight ? parent.right : undefined
        spacing: 4
        ZmLabel {
            text: root.label
            font.pixelSize: 11
            font.weight: root.current ? Font.Bold : Font.Medium
            color: root.current ? Zm.theme.primaryColor : Zm.theme.textSecondary
            Accessible.ignored: true
        }
        ZmIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.current
            glyph: root.view.ascending ? ZmGlyph.ArrowUpNarrowWide : ZmGlyph.ArrowDownWideNarrow
            size: 12
            color: Zm.theme.primaryColor
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: Files.sortLargeFiles(root.column)
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 4 }
}
