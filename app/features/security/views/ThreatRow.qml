import QtQuick
import ZmKit
import App

// One threat: severity, name, description, path and the actions Ignore, Delete and
// Quarantine (locked while one of them runs). A threat whose path the page cannot name
// exactly offers Ignore only, with a note saying why.
AppCard {
    id: root
    objectName: "security.malware.threatRow"
    required property threatRowView threat
    required property malwareTabView view
    readonly property color tone: threat.tone === "critical" ? Zm.theme.statusCritical
                                  : threat.tone === "warning" ? Zm.theme.statusWarningColor
                                  : Zm.theme.statusInfoColor
    signal deleteAsked()
    height: column.implicitHeight + 28
    padding: 14
    Accessible.role: Accessible.ListItem
    Accessible.name: threat.name

    Column {
        id: column
        width: parent.width
        spacing: 6
        Item {
            width: parent.width
            height: nameText.implicitHeight
            ZmIcon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                glyph: root.threat.icon
                size: 18
                color: root.tone
            }
            ZmLabel {
                id: nameText
                x: icon.width + 10
                width: parent.width - x - severityText.implicitWidth - 12
                text: root.threat.name
                textStyle: Zm.theme.bodyMedium
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            ZmLabel {
                id: severityText
                anchors.right: parent.right
                anchors.verticalCenter: nameText.verticalCenter
                text: root.threat.severity
                textStyle: Zm.theme.labelSmall
                font.pixelSize: 10
                font.weight: Font.Bold
                font.letterSpacing: 0.6
                color: Zm.theme.textSecondary
            }
        }
        ZmLabel {
            width: parent.width
            text: root.threat.description
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            wrapMode: Text.Wrap
        }
        Row {
            width: parent.width
            spacing: 6
            ZmIcon { glyph: ZmGlyph.File; size: 12; color: Zm.theme.textSecondary }
            ZmLabel {
                width: parent.width - 18
                text: root.threat.shownPath
                textStyle: Zm.theme.mono(11, Zm.theme.textPrimary, 1.2)
                elide: Text.ElideMiddle
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            TarvoButton {
                objectName: "threatRow.ignore"
                kind: "text"
                icon: ZmGlyph.EyeOff
                text: root.view.ignoreLabel
                enabled: !root.threat.busy
                onClicked: Security.ignoreThreat(root.threat.path)
            }
            TarvoButton {
                objectName: "threatRow.delete"
                kind: "text"
                icon: ZmGlyph.Trash2
                text: root.view.deleteLabel
                enabled: !root.threat.busy
                onClicked: root.deleteAsked()
            }
            TarvoButton {
                objectName: "threatRow.quarantine"
                kind: "secondary"
                icon: ZmGlyph.Lock
                text: root.view.quarantineLabel
                enabled: !root.threat.busy
                busy: root.threat.busy
                onClicked: Security.quarantineThreat(root.threat.path)
            }
        }
    }
}
