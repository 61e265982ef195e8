import QtQuick
import ZmKit
import App

// The score with its ring, the headline, the projection and the three counts.
TarvoCard {
    id: root
    objectName: "security.audit.score"
    required property auditTabView view
    readonly property color tone: view.headlineTone === 2 ? Zm.theme.statusCritical
                                  : view.headlineTone === 1 ? Zm.theme.statusWarningColor
                                  : Zm.theme.statusGood
    title: view.scoreTitle
    trailing: TarvoButton {
        objectName: "security.audit.checkAgain"
        kind: "secondary"
        icon: ZmGlyph.RefreshCw
        text: root.view.checkAgainLabel
        height: 32
        onClicked: Security.runAudit()
    }

    Row {
        width: parent.width
        spacing: 18
        ProgressRing {
            size: 112
            progress: root.view.score / 100
            label: root.view.scoreText
            subLabel: root.view.ofHundred
            Accessible.name: root.view.scoreText + " " + root.view.ofHundred
        }
        Column {
            width: parent.width - 112 - 18
            spacing: 6
            Row {
                width: parent.width
                spacing: 8
                ZmIcon {
                    glyph: root.view.headlineIcon
                    size: 16
                    color: root.tone
                }
                ZmLabel {
                    objectName: "security.audit.headline"
                    width: parent.width - 24
                    text: root.view.headline
                    textStyle: Zm.theme.titleSmall
                    wrapMode: Text.Wrap
                }
            }
            ZmLabel {
                objectName: "security.audit.projection"
                width: parent.width
                visible: text.length > 0
                text: root.view.projection
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.surfaces.inkMuted
                wrapMode: Text.Wrap
            }
            Item { width: 1; height: 2 }
            // The counts line up after the longest label of the language in force.
            AuditNote { id: statMeasure; visible: false }
            FontMetrics { id: statFont; font: statMeasure.font }
            Repeater {
                id: statRows
                readonly property real labelWidth: {
                    let widest = 96
                    for (let i = 0; i < root.view.stats.length; ++i) {
                        const label = root.view.stats[i].label
                        widest = Math.max(widest, Math.ceil(statFont.advanceWidth(label)) + 12)
                    }
                    return widest
                }
                model: root.view.stats
                delegate: Row {
                    required property auditStatView modelData
                    spacing: 0
                    AuditNote {
                        width: statRows.labelWidth
                        text: modelData.label
                    }
                    ZmLabel {
                        text: modelData.value
                        textStyle: Zm.theme.mono(12, Zm.theme.surfaces.ink, 1.3)
                    }
                }
            }
        }
    }
}
