import QtQuick
import ZmKit
import App

// The scan depth as three segments: quick, standard, deep. Disabled while a scan runs.
Item {
    id: root
    objectName: "cleaner.presetSelector"
    property var presets: []
    readonly property var s: Zm.theme.surfaces
    signal chosen(int index)

    implicitWidth: segments.implicitWidth + 4
    implicitHeight: 40
    opacity: enabled ? 1 : 0.5

    Rectangle { anchors.fill: parent; radius: 4; color: root.s.well }
    Row {
        id: segments
        x: 2
        y: 2
        height: parent.height - 4
        Repeater {
            model: root.presets
            delegate: Rectangle {
                required property var modelData
                required property int index
                objectName: "cleaner.preset." + index
                width: label.implicitWidth + 16 + 6 + 24
                height: segments.height
                radius: 3
                color: modelData.selected ? root.s.surface : area.containsMouse ? root.s.stateHover : "transparent"
                border.width: modelData.selected ? 1 : 0
                border.color: root.s.line
                Accessible.role: Accessible.RadioButton
                Accessible.checked: modelData.selected
                Accessible.name: modelData.label
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    ZmIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: modelData.icon
                        size: 16
                        color: modelData.selected ? Zm.theme.primaryColor : root.s.inkMuted
                    }
                    ZmLabel {
                        id: label
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        textStyle: Zm.theme.labelLarge
                        color: modelData.selected ? root.s.ink : root.s.inkMuted
                    }
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    enabled: root.enabled
                    hoverEnabled: root.enabled
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.chosen(index)
                }
            }
        }
    }
}
