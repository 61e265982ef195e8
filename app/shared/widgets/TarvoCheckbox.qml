import QtQuick
import ZmKit
import App

// The application's checkbox, ticked, partly ticked or empty, with an optional label beside
// it. It never flips by itself: it asks with `toggled(newValue)` (a partly ticked box asks
// to tick fully) and shows whatever its owner sets.
Item {
    id: root
    objectName: "tarvo-checkbox"
    property bool checked: false
    property bool partial: false
    property real size: 18
    property string label: ""
    // The name in the accessibility tree when the box shows no label of its own.
    property string semanticLabel: ""
    readonly property var c: Zm.theme.components
    readonly property bool marked: checked || partial
    signal toggled(bool newValue)

    function activate() {
        if (enabled) root.toggled(TarvoControls.checkboxNext(root.checked, root.partial))
    }

    implicitWidth: label === "" ? size : size + 8 + text.implicitWidth
    implicitHeight: Math.max(size, text.implicitHeight)
    activeFocusOnTab: enabled
    Accessible.role: Accessible.CheckBox
    Accessible.name: label !== "" ? label : semanticLabel
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: activate()

    Item {
        id: box
        width: root.size
        height: root.size
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            anchors.centerIn: parent
            width: 28; height: 28; radius: 14
            visible: root.enabled
            color: root.c.overlay(area.containsMouse, area.pressed, root.activeFocus)
        }
        Rectangle {
            anchors.fill: parent
            radius: DesktopTokens.borderRadiusXs
            color: root.c.checkboxFillColour(root.marked, root.enabled)
            border.width: 1.5
            border.color: root.c.checkboxBorderColour(root.marked, root.enabled)
            Behavior on color { ColorAnimation { duration: ZmMotion.duration(120) } }
        }
        ZmIcon {
            objectName: "tarvo-checkbox-mark"
            anchors.centerIn: parent
            visible: root.marked
            glyph: root.partial ? ZmGlyph.Minus : ZmGlyph.Check
            size: Math.round(root.size * 0.8)
            color: root.c.checkboxMark
        }
        TarvoFocusRing { visible: root.activeFocus; target: box; cornerRadius: DesktopTokens.borderRadiusXs }
    }
    ZmLabel {
        id: text
        Accessible.ignored: true
        visible: root.label !== ""
        x: root.size + 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textStyle: Zm.theme.bodyMedium
        color: root.enabled ? Zm.theme.textPrimary : root.c.disabledContent
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.enabled
        hoverEnabled: root.enabled
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.activate()
    }
    Keys.onPressed: (event) => {
        if (TarvoControls.activates(event.key, false)) {
            if (!event.isAutoRepeat) root.activate()
            event.accepted = true
        }
    }
}
