import QtQuick
import QtQuick.Controls
import ZmKit
import App

// A pop-up menu of actions: `items` is a list of {label, icon (optional), critical
// (optional)}; choosing one closes the menu and emits `chosen(index)`. Arrow keys move
// between the items, Return or Space chooses; each item answers the press action.
Popup {
    id: root
    objectName: "tarvo-menu"
    property var items: []
    readonly property var c: Zm.theme.components
    readonly property var s: Zm.theme.surfaces
    signal chosen(int index)

    padding: 4
    // Opened beside a control near the window's edge, the menu moves in rather than being cut.
    margins: 8
    // As wide as its widest entry asks (the entries fill the menu, so the column's own width
    // cannot tell).
    readonly property real widestEntry: {
        let widest = 0
        for (let i = 0; i < repeater.count; ++i) {
            const entry = repeater.itemAt(i)
            if (entry) widest = Math.max(widest, entry.implicitWidth)
        }
        return widest
    }
    // A longer entry (an action with the reason it is refused) wraps rather than running out.
    readonly property real widest: 420
    width: Math.min(widest, Math.max(180, widestEntry + 8))
    Zm.theme: parent ? parent.Zm.theme : ZmThemes.fallback
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    background: Rectangle { radius: root.c.menuRadius; color: root.c.menuBackground; border.color: root.s.line }
    onOpened: if (repeater.count > 0) repeater.itemAt(0).forceActiveFocus()

    function choose(index) {
        close()
        chosen(index)
    }

    contentItem: Column {
        id: column
        Accessible.role: Accessible.PopupMenu
        Repeater {
            id: repeater
            model: root.items
            delegate: Rectangle {
                id: entry
                required property var modelData
                required property int index
                readonly property color tint: modelData.critical ? Zm.theme.statusCritical
                                                                 : root.c.menuItemLabelColour(true)
                objectName: "tarvo-menu-item-" + index
                width: root.width - 8
                implicitWidth: 20 + (entryIcon.visible ? entryIcon.width + row.spacing : 0)
                               + entryLabel.implicitWidth
                height: Math.max(32, row.height + 12)
                radius: 2
                color: root.c.menuItemBackground(area.containsMouse, area.pressed, activeFocus)
                activeFocusOnTab: true
                Accessible.role: Accessible.MenuItem
                Accessible.name: modelData.label
                Accessible.onPressAction: root.choose(index)
                Row {
                    id: row
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    ZmIcon {
                        id: entryIcon
                        visible: !!entry.modelData.icon
                        glyph: entry.modelData.icon || 0
                        size: 14
                        color: entry.tint
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    ZmLabel {
                        id: entryLabel
                        width: Math.min(implicitWidth, entry.width - 20 - (entryIcon.visible ? entryIcon.width + row.spacing : 0))
                        wrapMode: Text.Wrap
                        text: entry.modelData.label
                        textStyle: root.c.menuItemStyle
                        color: entry.tint
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.choose(entry.index)
                }
                Keys.onPressed: (event) => {
                    if (TarvoControls.activates(event.key, event.isAutoRepeat)) {
                        root.choose(index)
                        event.accepted = true
                    } else if (event.key === Qt.Key_Down && index + 1 < repeater.count) {
                        repeater.itemAt(index + 1).forceActiveFocus()
                        event.accepted = true
                    } else if (event.key === Qt.Key_Up && index > 0) {
                        repeater.itemAt(index - 1).forceActiveFocus()
                        event.accepted = true
                    }
                }
            }
        }
    }
}
