import QtQuick
import ZmKit
import App

// One kind of a browser's data: check box, glyph, label and size; a tap toggles it.
Item {
    id: root
    property browserRowView row
    readonly property var s: Zm.theme.surfaces
    objectName: "cleaner.browsers.row." + row.key
    height: 40
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: row.label + ", " + row.size
    Accessible.checkable: true
    Accessible.checked: row.selected
    Accessible.onPressAction: Cleaner.browsers.toggleItem(row.key)
    Keys.onSpacePressed: Cleaner.browsers.toggleItem(row.key)
    Keys.onReturnPressed: Cleaner.browsers.toggleItem(row.key)

    Rectangle {
        anchors.fill: parent
        color: root.row.selected ? Qt.alpha(Zm.theme.primaryColor, 0.08)
            : hover.hovered ? Qt.alpha(root.s.ink, 0.04) : "transparent"
        Behavior on color { ColorAnimation { duration: ZmMotion.duration(120) } }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: Cleaner.browsers.toggleItem(root.row.key) }
    Row {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        TarvoCheckbox {
            anchors.verticalCenter: parent.verticalCenter
            size: 18
            checked: root.row.selected
            semanticLabel: root.row.label
            onToggled: Cleaner.browsers.toggleItem(root.row.key)
        }
        ZmIcon { anchors.verticalCenter: parent.verticalCenter; glyph: root.row.icon; size: 14; color: Zm.theme.textSecondary }
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.row.label
            textStyle: Zm.theme.bodyMedium
            font.bold: root.row.selected
            Accessible.ignored: true
        }
    }
    JunkMonoLine {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        size: 12
        tone: root.s.ink
        text: root.row.size
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 0 }
}
