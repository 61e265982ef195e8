import QtQuick
import ZmKit
import App

// One process: name, PID, CPU with a small bar, memory, threads (when shown) and status;
// the selected row has the wash and the selection bar.
Item {
    id: root
    objectName: "monitor.processes.row." + pid
    required property var pid
    required property string name
    required property string pidText
    required property real cpuFraction
    required property string cpu
    required property string memory
    required property string threads
    required property string status
    required property bool strong
    required property bool selected
    required property string spoken
    // The list's column widths, in the headings' order (threads only when shown).
    property var columnWidths: []
    property bool showThreads: false
    readonly property int statusColumn: showThreads ? 5 : 4
    function columnWidth(i) { return columnWidths[i] ?? 0 }
    signal contextRequested(var pid)
    height: 32
    activeFocusOnTab: true
    Accessible.role: Accessible.Row
    Accessible.name: spoken
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: Monitor.tapProcess(pid)

    Rectangle {
        anchors.fill: parent
        color: root.selected ? Zm.theme.selectedWash : (area.containsMouse ? Zm.theme.hoverOverlay : "transparent")
    }
    SelectedRowBar {
        anchors.fill: parent
        selected: root.selected
        Row {
            x: 12
            width: parent.width - 24
            height: parent.height
            ZmLabel {
                width: root.columnWidth(0)
                text: root.name
                textStyle: Zm.theme.bodySmall
                font.weight: root.strong ? Font.DemiBold : Font.Normal
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
                rightPadding: 8
            }
            ZmLabel {
                width: root.columnWidth(1)
                text: root.pidText
                font.family: ZmFonts.mono
                font.pixelSize: 11
                color: Zm.theme.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
            Item {
                width: root.columnWidth(2)
                height: parent.height
                Rectangle {
                    id: track
                    width: Math.max(12, parent.width - cpuText.implicitWidth - 16)
                    height: 4
                    radius: 2
                    color: Zm.theme.components.progressTrack
                    anchors.verticalCenter: parent.verticalCenter
                    Rectangle {
                        width: parent.width * root.cpuFraction
                        height: parent.height
                        radius: 2
                        color: Zm.theme.primaryColor
                    }
                }
                ZmLabel {
                    id: cpuText
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    text: root.cpu
                    font.family: ZmFonts.mono
                    font.pixelSize: 11
                    horizontalAlignment: Text.AlignRight
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            ZmLabel {
                width: root.columnWidth(3)
                text: root.memory
                font.family: ZmFonts.mono
                font.pixelSize: 11
                color: Zm.theme.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
            ZmLabel {
                visible: root.showThreads
                width: visible ? root.columnWidth(4) : 0
                text: root.threads
                font.family: ZmFonts.mono
                font.pixelSize: 11
                color: Zm.theme.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
            ZmLabel {
                width: root.columnWidth(root.statusColumn)
                text: root.status
                textStyle: Zm.theme.labelSmall
                color: Zm.theme.textSecondary
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Zm.theme.borderColor
        opacity: 0.6
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 2 }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton) root.contextRequested(root.pid)
            else Monitor.tapProcess(root.pid)
        }
    }
    Keys.onPressed: (event) => {
        if (TarvoControls.activates(event.key, event.isAutoRepeat)) {
            Monitor.tapProcess(root.pid)
            event.accepted = true
        } else if (event.key === Qt.Key_Menu) {
            root.contextRequested(root.pid)
            event.accepted = true
        }
    }
}
