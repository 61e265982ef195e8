import QtQuick
import ZmKit

// One product: mark, name, tagline and its action (or the coming-soon badge).
AppCard {
    id: root
    objectName: "family-product-card"
    property var entry: ({})
    property var labels: ({})
    property string installUrl: ""
    readonly property string actionLabel: root.labels[root.entry.cta || "install"] || ""
    clickable: !entry.comingSoon
    // One control: the name with its action ("<name>, Install"); the texts it shows
    // are read with it, not again on their own.
    accessibleName: (root.entry.name || "") + ", " + root.actionLabel
    accessibleDescription: root.entry.tagline || ""
    onTapped: ZmDesktop.openAddress(root.installUrl)
    implicitHeight: column.implicitHeight + 24

    Column {
        id: column
        width: parent.width
        spacing: 8
        Item {
            width: 40
            height: 40
            ZmIcon {
                anchors.centerIn: parent
                glyph: root.entry.icon || 0
                size: 20
                color: Zm.theme.textSecondary
            }
        }
        ZmLabel {
            width: parent.width
            text: root.entry.name || ""
            Accessible.ignored: root.clickable
            font.family: Qt.application.font.family
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Zm.theme.textPrimary
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        ZmLabel {
            width: parent.width
            text: root.entry.tagline || ""
            Accessible.ignored: root.clickable
            font.family: Qt.application.font.family
            font.pixelSize: 11
            font.weight: Font.Normal
            color: Zm.theme.textSecondary
            wrapMode: Text.Wrap
        }
        AppBadge {
            visible: !!root.entry.comingSoon
            label: root.labels.comingSoon || ""
            tone: "neutral"
            fontSize: 10
            boxed: true
        }
        Row {
            visible: !root.entry.comingSoon
            spacing: 4
            ZmLabel {
                text: root.actionLabel
                Accessible.ignored: true
                font.family: Qt.application.font.family
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: Zm.theme.textPrimary
            }
            ZmIcon {
                glyph: ZmGlyph.ArrowRight
                size: 12
                color: Zm.theme.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
