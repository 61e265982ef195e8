import QtQuick
import ZmKit
import App

// One certificate: a header with its status that opens and closes the card, then the
// details, the expiry bar, the fingerprint with a copy button and the names.
AppCard {
    id: root
    objectName: "tools.ssl.card"
    property sslCertView cert
    property bool expanded: true
    readonly property color statusColour: cert.tone === "critical" ? Zm.theme.statusError
        : cert.tone === "warning" ? Zm.theme.statusWarning : Zm.theme.textSecondary
    signal copied()
    emphasis: "quiet"
    padding: 14

    Column {
        width: parent.width
        spacing: 10
        Item {
            id: header
            objectName: "tools.ssl.card.header"
            width: parent.width
            height: 40
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: root.cert.title + ", " + root.cert.status
            Accessible.onPressAction: root.expanded = !root.expanded
            Keys.onSpacePressed: root.expanded = !root.expanded
            Keys.onReturnPressed: root.expanded = !root.expanded
            TarvoFocusRing {
                visible: header.activeFocus
                target: header
            }
            TapHandler {
                onTapped: root.expanded = !root.expanded
            }
            ZmIcon {
                id: statusIcon
                anchors.verticalCenter: parent.verticalCenter
                glyph: root.cert.tone === "critical" ? ZmGlyph.OctagonX
                     : root.cert.tone === "warning" ? ZmGlyph.AlertTriangle : ZmGlyph.ShieldCheck
                size: 22
                color: root.statusColour
            }
            Column {
                anchors.left: statusIcon.right
                anchors.leftMargin: 12
                anchors.right: badge.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                ZmLabel {
                    text: root.cert.title
                    textStyle: Zm.theme.titleSmall
                    Accessible.role: Accessible.Heading
                }
                ZmLabel {
                    width: parent.width
                    text: root.cert.subject
                    textStyle: Zm.theme.bodySmall
                    font.family: ZmFonts.mono
                    color: Zm.theme.textSecondary
                    elide: Text.ElideRight
                }
            }
            AppBadge {
                id: badge
                objectName: "tools.ssl.status"
                anchors.right: chevron.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                label: root.cert.status
            }
            ZmIcon {
                id: chevron
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                glyph: root.expanded ? ZmGlyph.ChevronUp : ZmGlyph.ChevronDown
                size: 16
                color: Zm.theme.textSecondary
            }
        }
        Column {
            objectName: "tools.ssl.details"
            visible: root.expanded
            width: parent.width
            spacing: 8
            Rectangle {
                width: parent.width
                height: 1
                color: Zm.theme.dividerColor
            }
            Repeater {
                model: root.cert.rows
                delegate: Row {
                    required property sslDetailRow modelData
                    width: parent.width
                    spacing: 12
                    ZmLabel {
                        width: 150
                        text: modelData.label
                        textStyle: Zm.theme.labelMedium
                        color: Zm.theme.textSecondary
                    }
                    ZmLabel {
                        width: parent.width - 162
                        text: modelData.value
                        textStyle: Zm.theme.bodySmall
                        font.family: ZmFonts.mono
                        wrapMode: Text.WrapAnywhere
                        lineHeightMode: Text.ProportionalHeight
                        lineHeight: 1.2
                    }
                }
            }
            Rectangle {
                objectName: "tools.ssl.expiry"
                width: parent.width
                height: 6
                radius: 3
                color: Zm.theme.borderColor
                Accessible.role: Accessible.ProgressBar
                Accessible.name: Math.round(root.cert.elapsed * 100) + "%"
                Rectangle {
                    width: parent.width * root.cert.elapsed
                    height: parent.height
                    radius: 3
                    color: Zm.theme.primaryColor
                }
            }
            Row {
                width: parent.width
                spacing: 12
                ZmLabel {
                    width: 150
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.cert.fingerprintLabel
                    textStyle: Zm.theme.labelMedium
                    color: Zm.theme.textSecondary
                }
                // A line ends only after a colon, never inside a byte.
                Flow {
                    objectName: "tools.ssl.fingerprint"
                    property string text: root.cert.fingerprint
                    width: parent.width - 162 - copy.width - 12
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Repeater {
                        model: root.cert.fingerprintPieces
                        delegate: ZmLabel {
                            required property string modelData
                            text: modelData
                            textStyle: Zm.theme.bodySmall
                            font.family: ZmFonts.mono
                            lineHeightMode: Text.ProportionalHeight
                            lineHeight: 1.2
                            Accessible.ignored: true
                        }
                    }
                }
                TarvoIconButton {
                    id: copy
                    objectName: "tools.ssl.copy"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZmGlyph.Copy
                    tooltip: root.cert.copyTip
                    enabled: root.cert.canCopy
                    onClicked: root.copied()
                }
            }
            Column {
                objectName: "tools.ssl.names"
                visible: root.cert.names.length > 0
                width: parent.width
                spacing: 4
                ZmLabel {
                    text: root.cert.namesLabel
                    textStyle: Zm.theme.labelMedium
                    color: Zm.theme.textSecondary
                }
                Flow {
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: root.cert.names
                        delegate: ZmLabel {
                            required property string modelData
                            text: modelData
                            textStyle: Zm.theme.bodySmall
                            font.family: ZmFonts.mono
                            color: Zm.theme.textSecondary
                        }
                    }
                }
            }
        }
    }
}
