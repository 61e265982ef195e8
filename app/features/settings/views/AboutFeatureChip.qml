import QtQuick
import ZmKit
import App

// A key feature: glyph, bold title and a secondary description.
AppCard {
    id: root
    property aboutFeature feature
    surface: "nested"
    Row {
        width: parent.width
        spacing: 10
        ZmIcon { glyph: root.feature.glyph; size: 18; color: Zm.theme.primaryColor }
        Column {
            width: parent.width - 28
            spacing: 2
            ZmLabel {
                width: parent.width
                text: root.feature.title
                textStyle: Zm.theme.bodyMedium
                font.weight: Font.Bold
                color: Zm.theme.textPrimary
                wrapMode: Text.Wrap
            }
            ZmLabel {
                width: parent.width
                text: root.feature.description
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
            }
        }
    }
}
