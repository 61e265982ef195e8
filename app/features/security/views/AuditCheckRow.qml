import QtQuick
import QtQuick.Controls
import ZmKit
import App

// A check that needs the user: status, name, severity, description, current value and,
// when it has one, the Fix button. A right click offers to copy its texts.
Item {
    id: root
    objectName: "security.audit.checkRow"
    required property auditCheckRowView row
    required property auditTabView view
    readonly property color tone: row.status === 1 ? Zm.theme.statusWarningColor
                                  : row.status === 0 ? Zm.theme.onSurfaceVariant
                                  : Zm.theme.statusCritical
    height: card.height + 8
    Accessible.role: Accessible.ListItem
    Accessible.name: row.name

    AppCard {
        id: card
        width: parent.width
        height: content.implicitHeight + 28
        padding: 14
        Row {
            id: content
            width: parent.width
            spacing: 12
            ZmIcon {
                glyph: root.row.icon
                size: 20
                color: root.tone
            }
            Column {
                width: parent.width - 32
                spacing: 4
                Item {
                    width: parent.width
                    height: nameText.implicitHeight
                    ZmLabel {
                        id: nameText
                        width: parent.width - severityText.implicitWidth - 12
                        text: root.row.name
                        textStyle: Zm.theme.bodyMedium
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    ZmLabel {
                        id: severityText
                        anchors.right: parent.right
                        anchors.verticalCenter: nameText.verticalCenter
                        text: root.row.severity
                        textStyle: Zm.theme.labelSmall
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                        font.letterSpacing: 0.8
                        color: Zm.theme.textSecondary
                    }
                }
                ZmLabel {
                    width: parent.width
                    text: root.row.description
                    textStyle: Zm.theme.bodySmall
                    color: Zm.theme.onSurfaceVariant
                    wrapMode: Text.Wrap
                }
                Item {
                    width: parent.width
                    height: Math.max(currentText.implicitHeight, fixButton.visible ? fixButton.height : 0) + 2
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        ZmIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: ZmGlyph.Info
                            size: 14
                            color: Zm.theme.textSecondary
                        }
                        ZmLabel {
                            id: currentText
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.row.current
                            textStyle: Zm.theme.labelSmall
                            font.weight: Font.Medium
                        }
                    }
                    TarvoButton {
                        id: fixButton
                        objectName: "auditCheckRow.fix"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.row.hasFix
                        kind: "text"
                        icon: ZmGlyph.Wrench
                        text: root.view.fixLabel
                        height: 28
                        onClicked: {
                            if (Security.prepareFix(root.row.index)) fixDialog.open()
                        }
                    }
                }
            }
        }
    }
    MouseArea {
        anchors.fill: card
        acceptedButtons: Qt.RightButton
        onClicked: (mouse) => menu.popup(mouse.x, mouse.y)
    }
    Menu {
        id: menu
        objectName: "security.audit.checkMenu"
        MenuItem {
            text: root.view.copyName
            onTriggered: Security.copy(root.row.index, "name")
        }
        MenuItem {
            text: root.view.copyDescription
            onTriggered: Security.copy(root.row.index, "description")
        }
        MenuItem {
            text: root.view.copyValue
            onTriggered: Security.copy(root.row.index, "value")
        }
    }
    AuditFixDialog { id: fixDialog }
}
