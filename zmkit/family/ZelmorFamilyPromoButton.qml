import QtQuick
import ZmKit

// The entry to the family page on the About section; `opened` asks the owner to show it.
AppCard {
    id: root
    objectName: "zelmor-family-promo"
    property string currentAppId: "ZELMOR_TARVO"
    property var labels: ({})
    signal openRequested()
    clickable: true
    accessibleName: root.labels.promoTitle || ""
    accessibleDescription: root.labels.promoSubtitle || ""
    onTapped: root.openRequested()
    implicitHeight: row.implicitHeight + 24
    implicitWidth: 360

    Row {
        id: row
        width: parent.width
        spacing: 10
        ZmIcon { glyph: ZmGlyph.Layers3; size: 16; color: Zm.theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
        Column {
            width: parent.width - 16 - 14 - 20
            anchors.verticalCenter: parent.verticalCenter
            ZmLabel {
                width: parent.width
                text: root.labels.promoTitle || ""
                Accessible.ignored: true
                font.family: Qt.application.font.family
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Zm.theme.textPrimary
                elide: Text.ElideRight
            }
            ZmLabel {
                width: parent.width
                text: root.labels.promoSubtitle || ""
                Accessible.ignored: true
                font.family: Qt.application.font.family
                font.pixelSize: 11
                font.weight: Font.Normal
                color: Zm.theme.textSecondary
                elide: Text.ElideRight
            }
        }
        ZmIcon { glyph: ZmGlyph.ArrowRight; size: 14; color: Zm.theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
    }
}
