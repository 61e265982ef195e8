import QtQuick
import ZmKit
import App

// The card of nine toggles: read, write and execute for owner, group and others.
AppCard {
    id: root
    objectName: "tools.perms.grid"
    property permissionsToolView view
    signal toggled(int bit)

    implicitHeight: column.implicitHeight + 24
    Column {
        id: column
        width: parent.width
        spacing: 8
        ZmLabel {
            text: root.view.gridTitle
            textStyle: Zm.theme.titleSmall
            Accessible.role: Accessible.Heading
        }
        Row {
            width: parent.width
            Item { width: 100; height: 18 }
            Repeater {
                model: root.view.columns
                delegate: ZmLabel {
                    required property string modelData
                    width: (column.width - 100) / 3
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    textStyle: Zm.theme.labelSmall
                    color: Zm.theme.textSecondary
                }
            }
        }
        Repeater {
            model: root.view.rows
            delegate: Row {
                id: line
                required property permissionRowView modelData
                width: column.width
                ZmLabel {
                    width: 100
                    anchors.verticalCenter: parent.verticalCenter
                    text: line.modelData.label
                    textStyle: Zm.theme.bodyMedium
                }
                Repeater {
                    model: line.modelData.cells
                    delegate: Item {
                        required property permissionCellView modelData
                        width: (column.width - 100) / 3
                        height: 36
                        PermissionCell {
                            anchors.centerIn: parent
                            cell: parent.modelData
                            onToggled: root.toggled(cell.bit)
                        }
                    }
                }
            }
        }
    }
}
