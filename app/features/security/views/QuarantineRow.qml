import QtQuick
import ZmKit
import App

// A row of the quarantine table (or its header): file, from, why, when, size and, for a
// file, Restore and Delete. Where the columns would be too narrow to read a name or a path,
// a row stacks them whole beside its buttons, and the header steps aside.
Item {
    id: root
    objectName: header ? "security.quarantine.header" : "security.quarantine.row"
    property bool header: false
    property quarantineRowView row
    property var cells: []
    required property quarantineTabView view
    signal deleteAsked()
    // The date and size columns, the actions, the row's 8 px inset, its four 8 px gaps, 16 px
    // between the size and the actions and the actions' 8 px margin.
    readonly property real fixedWidth: 96 + 72 + actions.width + 64
    readonly property real unit: Math.max(0, (width - fixedWidth) / 7)
    readonly property bool stacked: unit < 64
    visible: !(header && stacked)
    height: stacked ? stackedCells.height + 16 : 44
    Accessible.role: header ? Accessible.Row : Accessible.ListItem
    Accessible.name: cells.length > 0 ? cells[0] : ""

    Rectangle {
        visible: !root.header
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
    Row {
        visible: !root.stacked
        anchors.verticalCenter: parent.verticalCenter
        x: 8
        spacing: 8
        Repeater {
            model: root.cells
            delegate: ZmLabel {
                required property string modelData
                required property int index
                objectName: root.header ? "" : "security.quarantine.cell." + index
                anchors.verticalCenter: parent.verticalCenter
                width: index === 0 || index === 1 ? root.unit * 2 : index === 2 ? root.unit * 3
                       : index === 3 ? 96 : 72
                horizontalAlignment: index === 4 ? Text.AlignRight : Text.AlignLeft
                text: modelData
                textStyle: root.header ? Zm.theme.labelSmall
                           : index === 0 || index === 1 || index === 4
                             ? Zm.theme.mono(12, Zm.theme.textPrimary, 1.3) : Zm.theme.bodySmall
                color: root.header ? Zm.theme.textSecondary : Zm.theme.textPrimary
                elide: Text.ElideRight
            }
        }
    }
    Column {
        id: stackedCells
        visible: root.stacked
        anchors.verticalCenter: parent.verticalCenter
        x: 8
        width: parent.width - 8 - actions.width - 24
        spacing: 2
        ZmLabel {
            objectName: "security.quarantine.cell.0"
            width: parent.width
            text: root.cells.length > 0 ? root.cells[0] : ""
            textStyle: Zm.theme.mono(12, Zm.theme.textPrimary, 1.3)
            font.weight: Font.Medium
            wrapMode: Text.WrapAnywhere
        }
        ZmLabel {
            objectName: "security.quarantine.cell.1"
            width: parent.width
            text: root.cells.length > 1 ? root.cells[1] : ""
            textStyle: Zm.theme.mono(12, Zm.theme.textSecondary, 1.3)
            wrapMode: Text.WrapAnywhere
        }
        Flow {
            width: parent.width
            spacing: 12
            Repeater {
                model: root.cells.slice(2)
                delegate: ZmLabel {
                    required property string modelData
                    required property int index
                    objectName: "security.quarantine.cell." + (index + 2)
                    width: Math.min(implicitWidth, parent.width)
                    text: modelData
                    textStyle: Zm.theme.bodySmall
                    color: Zm.theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    Row {
        id: actions
        visible: !root.header
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        TarvoButton {
            objectName: "quarantineRow.restore"
            kind: "secondary"
            text: root.view.restoreLabel
            onClicked: Security.restoreQuarantined(root.row.quarantinePath)
        }
        TarvoButton {
            objectName: "quarantineRow.delete"
            kind: "text"
            text: root.view.deleteLabel
            onClicked: root.deleteAsked()
        }
    }
}
