import QtQuick
import QtQuick.Controls
import ZmKit
import App

// A row of the sidebar and of the settings section list.
Item {
    id: root
    objectName: "tarvo-nav-row"
    property int icon: 0
    property string label: ""
    property bool selected: false
    property color markerColor: "transparent"
    property color iconColor: "transparent"
    property bool expanded: true
    property Component trailing
    property Component conditionGlyph
    property string semanticLabel: ""
    readonly property var s: Zm.theme.surfaces
    signal tapped()

    height: 36
    implicitWidth: expanded ? 220 : 36
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: semanticLabel !== "" ? semanticLabel : label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusSm
        color: root.selected ? Zm.theme.selectedWash : area.pressed ? root.s.statePressed
             : area.containsMouse ? root.s.stateHover : "transparent"
    }
    Rectangle {
        objectName: "tarvo-nav-row-marker"
        visible: root.selected && root.markerColor.a > 0
        width: 2
        y: 10
        height: parent.height - 20
        color: root.markerColor
    }
    Row {
        visible: root.expanded
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 10
        spacing: 12
        ZmIcon {
            glyph: root.icon
            size: 20
            color: root.iconColor.a > 0 ? root.iconColor : root.selected ? Zm.theme.textPrimary : Zm.theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
        }
        ZmLabel {
            Accessible.ignored: true
            width: parent.width - 32 - (trailingLoader.item ? trailingLoader.width + 8 : 0)
            text: root.label
            textStyle: Zm.theme.bodyMedium
            font.weight: Font.Bold
            color: Zm.theme.textPrimary
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
        Loader {
            id: trailingLoader
            sourceComponent: root.expanded ? root.trailing : null
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Item {
        visible: !root.expanded
        width: 20
        height: 20
        anchors.centerIn: parent
        ZmIcon {
            glyph: root.icon
            size: 20
            color: root.iconColor.a > 0 ? root.iconColor : root.selected ? Zm.theme.textPrimary : Zm.theme.textSecondary
        }
        Loader {
            x: 20 - 12 + 8
            y: -5
            sourceComponent: root.expanded ? null : root.conditionGlyph
        }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: DesktopTokens.borderRadiusSm }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
    // Beside the collapsed row, so it covers neither the row above nor the one below.
    ZmToolTip { visible: !root.expanded && area.containsMouse; besideRight: true; text: root.label }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (!event.isAutoRepeat) root.tapped()
            event.accepted = true
        }
    }
}
