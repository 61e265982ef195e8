import QtQuick
import ZmKit
import App

// A column heading: the active one in the primary colour with the direction's arrow; a
// sortable heading sorts by its column when tapped. Each carries its tooltip, and each is a
// column heading to a screen reader, whether it sorts or not; only a sortable one offers
// the press (a heading's columns do not change, so this is decided once).
Item {
    id: root
    objectName: "monitor.processes.column." + column.key
    property processColumnView column
    readonly property bool sortable: column.field >= 0
    activeFocusOnTab: sortable
    Accessible.role: Accessible.ColumnHeader
    Accessible.name: column.label
    Accessible.description: column.tooltip
    Component.onCompleted: if (sortable) Accessible.pressAction.connect(sort)

    function sort() {
        if (sortable) Monitor.sortProcesses(column.field)
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        ZmLabel {
            width: Math.min(implicitWidth, root.width - (root.column.active ? 16 : 0) - 6)
            elide: Text.ElideRight
            text: root.column.label
            textStyle: Zm.theme.labelMedium
            font.weight: Font.DemiBold
            color: root.column.active ? Zm.theme.primaryColor : Zm.theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
        }
        ZmIcon {
            visible: root.column.active
            glyph: root.column.ascending ? ZmGlyph.ArrowUpNarrowWide : ZmGlyph.ArrowDownWideNarrow
            size: 12
            color: Zm.theme.primaryColor
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 4 }
    HoverHandler { id: hover }
    ZmToolTip { visible: hover.hovered && root.column.tooltip !== ""; text: root.column.tooltip }
    MouseArea {
        anchors.fill: parent
        enabled: root.sortable
        cursorShape: Qt.PointingHandCursor
        onClicked: root.sort()
    }
    Keys.onPressed: (event) => {
        if (root.sortable && TarvoControls.activates(event.key, event.isAutoRepeat)) {
            root.sort()
            event.accepted = true
        }
    }
}
