import QtQuick
import ZmKit
import App

// One maintenance action: its glyph (a spinner while it runs) and title, what it does, its
// risk, sudo and reclaimable-size badges, the status line and the Run button.
AppCard {
    id: root
    property maintenanceCardView card
    // Names the card and its parts.
    property string key: card.key
    property string runLabel: ""
    property string sudoLabel: ""
    readonly property var s: Zm.theme.surfaces
    readonly property color toneColor: card.statusTone === 1 ? Zm.theme.primaryColor
        : card.statusTone === 2 ? Zm.theme.statusSuccess
        : card.statusTone === 3 ? Zm.theme.statusError : Zm.theme.textSecondary
    signal runPressed()
    objectName: key
    padding: 14
    implicitHeight: column.implicitHeight + 28
    Accessible.role: Accessible.Grouping
    Accessible.name: card.title

    Column {
        id: column
        width: parent.width
        height: parent.height
        spacing: 6
        Row {
            width: parent.width
            spacing: 8
            Item {
                width: 20
                height: 20
                ZmIcon {
                    visible: !root.card.running
                    glyph: root.card.icon
                    size: 20
                    color: Zm.theme.textSecondary
                }
                TarvoSpinner {
                    visible: root.card.running
                    anchors.centerIn: parent
                    accessibleName: ZmText.spoken(root.card.statusText)
                }
            }
            ZmLabel {
                width: parent.width - 28
                anchors.verticalCenter: parent.verticalCenter
                text: root.card.title
                textStyle: Zm.theme.titleSmall
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.role: Accessible.Heading
            }
        }
        ZmLabel {
            objectName: root.key + ".description"
            width: parent.width
            text: root.card.description
            textStyle: Zm.theme.bodySmall
            color: root.s.inkMuted
            wrapMode: Text.Wrap
        }
        Flow {
            width: parent.width
            spacing: 6
            AppBadge { label: root.card.riskLabel; tone: "neutral" }
            Row {
                visible: root.card.sudo
                spacing: 3
                ZmIcon { glyph: ZmGlyph.Lock; size: 12; color: Zm.theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                AppBadge { label: root.sudoLabel; tone: "neutral" }
            }
            AppBadge {
                objectName: root.key + ".toFree"
                visible: root.card.toFree !== ""
                label: root.card.toFree
                tone: "info"
            }
        }
        // The status line in full: beside the Run button while it fits there on one line,
        // else across the card with the button under it.
        Item {
            id: statusArea
            readonly property real iconWidth: root.card.statusIcon !== 0 ? 20 : 0
            readonly property real besideWidth: width - (run.visible ? run.width + 8 : 0)
            readonly property bool stacked: run.visible
                && statusText.implicitWidth > besideWidth - iconWidth
            width: parent.width
            height: stacked ? status.height + 6 + run.height : Math.max(30, status.height)
            Row {
                id: status
                objectName: root.key + ".status"
                y: statusArea.stacked ? 0 : (statusArea.height - height) / 2
                width: statusArea.stacked ? statusArea.width : statusArea.besideWidth
                spacing: 6
                ZmIcon {
                    visible: root.card.statusIcon !== 0
                    glyph: root.card.statusIcon
                    size: 14
                    color: root.toneColor
                    y: 2
                }
                ZmLabel {
                    id: statusText
                    objectName: root.key + ".statusText"
                    width: parent.width - statusArea.iconWidth
                    text: root.card.statusText
                    textStyle: Zm.theme.bodySmall
                    color: root.toneColor
                    wrapMode: Text.Wrap
                }
            }
            TarvoButton {
                id: run
                objectName: root.key + ".run"
                anchors.right: parent.right
                y: statusArea.stacked ? status.height + 6 : (statusArea.height - height) / 2
                visible: !root.card.running
                kind: "secondary"
                height: 30
                icon: ZmGlyph.Zap
                text: root.runLabel
                semanticLabel: root.card.runName
                onClicked: root.runPressed()
            }
        }
    }
}
