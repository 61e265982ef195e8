import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The application's drop-down of typed values. `items`: list of {value, label}. Without
// `changeable` it is disabled and shows its text muted. The list opens below, or above when
// the window has no room below, always inside the window; with the keyboard, the arrows move
// through it from the chosen item, Return or Space chooses and Escape closes.
Item {
    id: root
    objectName: "tarvo-dropdown"
    property var value
    property var items: []
    property bool changeable: true
    property int icon: ZmGlyph.ChevronDown
    property bool expanded: false
    // What is chosen here, for the accessibility tree; the current item's label without it.
    property string accessibleName: ""
    readonly property var s: Zm.theme.surfaces
    readonly property var c: Zm.theme.components
    readonly property int currentIndex: {
        for (let i = 0; i < items.length; ++i) if (items[i].value === value) return i
        return -1
    }
    // The width that shows every choice's label whole.
    readonly property real widestNeed: {
        let widest = 0
        for (let i = 0; i < items.length; ++i) {
            widest = Math.max(widest, choiceMetrics.advanceWidth(items[i].label))
        }
        return Math.ceil(widest) + 20 + 18 + 1
    }
    signal chosen(var value)

    implicitWidth: expanded ? 240 : Math.max(120, label.implicitWidth + 20 + 24)
    implicitHeight: 32
    activeFocusOnTab: changeable
    Accessible.role: Accessible.ComboBox
    Accessible.name: accessibleName !== "" ? accessibleName : label.text
    Accessible.description: label.text
    Accessible.onPressAction: if (root.changeable) menu.open()

    Rectangle { anchors.fill: parent; radius: DesktopTokens.borderRadiusSm; color: root.s.well }
    FontMetrics { id: choiceMetrics; font: label.font }
    ZmLabel {
        id: label
        Accessible.ignored: true
        x: 10
        width: parent.width - 20 - 18
        anchors.verticalCenter: parent.verticalCenter
        text: root.currentIndex >= 0 ? root.items[root.currentIndex].label : ""
        textStyle: Zm.theme.bodySmall
        color: root.changeable ? root.s.ink : root.s.inkMuted
        elide: Text.ElideRight
    }
    ZmIcon {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.icon
        size: 14
        color: root.s.inkMuted
    }
    // Only the keyboard gives focus (a click opens the menu without taking it).
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: DesktopTokens.borderRadiusSm }
    MouseArea {
        anchors.fill: parent
        enabled: root.changeable
        cursorShape: Qt.PointingHandCursor
        onClicked: menu.open()
    }
    Keys.onPressed: (event) => {
        if (!root.changeable) return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            menu.open()
            event.accepted = true
        }
    }
    Popup {
        id: menu
        objectName: "tarvo-dropdown-menu"
        y: root.height + 4
        width: Math.max(root.width, 160)
        margins: 8
        padding: 4
        Zm.theme: root.Zm.theme
        // Opened from the keyboard, the focus comes back to the drop-down when the list closes.
        property bool focusBack: false
        onAboutToShow: focusBack = root.activeFocus
        onOpened: {
            const entry = entries.itemAt(Math.max(0, root.currentIndex))
            if (entry) entry.forceActiveFocus()
        }
        onClosed: if (focusBack) root.forceActiveFocus()
        background: Rectangle { radius: root.c.menuRadius; color: root.c.menuBackground; border.color: root.s.line }
        contentItem: Column {
            Repeater {
                id: entries
                model: root.items
                delegate: Rectangle {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: "tarvo-dropdown-item-" + index
                    Accessible.role: Accessible.MenuItem
                    Accessible.name: modelData.label
                    Accessible.onPressAction: choose()
                    function choose() {
                        menu.close()
                        root.chosen(modelData.value)
                    }
                    width: menu.width - 8
                    height: 32
                    radius: DesktopTokens.borderRadiusXs
                    color: root.c.menuItemBackground(itemArea.containsMouse, itemArea.pressed, activeFocus)
                    ZmLabel {
                        Accessible.ignored: true
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        textStyle: root.c.menuItemStyle
                        color: root.c.menuItemLabelColour(true)
                    }
                    MouseArea {
                        id: itemArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: parent.choose()
                    }
                    Keys.onPressed: (event) => {
                        if (TarvoControls.activates(event.key, event.isAutoRepeat)) {
                            entry.choose()
                            event.accepted = true
                        } else if (event.key === Qt.Key_Down && index + 1 < entries.count) {
                            entries.itemAt(index + 1).forceActiveFocus()
                            event.accepted = true
                        } else if (event.key === Qt.Key_Up && index > 0) {
                            entries.itemAt(index - 1).forceActiveFocus()
                            event.accepted = true
                        }
                    }
                }
            }
        }
    }
}
