import QtQuick
import ZmKit
import App

// The About dialog's head: the logo, the name, the tagline and the version.
Row {
    id: root
    property aboutDialogView view
    spacing: 14

    Image {
        width: 48
        height: 48
        sourceSize: Qt.size(96, 96)
        source: "qrc:/App/assets/branding/logo_icon.svg"
        Accessible.ignored: true
    }
    Column {
        width: root.width - 48 - 14 - 32
        spacing: 2
        ZmLabel {
            text: root.view.productName
            textStyle: Zm.theme.titleLarge
            color: Zm.theme.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ZmLabel {
            width: parent.width
            text: root.view.tagline
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            wrapMode: Text.Wrap
        }
        Row {
            spacing: 6
            ZmIcon { glyph: ZmGlyph.Info; size: 12; color: Zm.theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
            ZmLabel {
                objectName: "about.dialog.version"
                text: root.view.versionLine
                font.family: ZmFonts.mono
                font.pixelSize: 12
                color: Zm.theme.textSecondary
            }
        }
        ZmLabel {
            width: parent.width
            text: root.view.poweredBy
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textHint
            wrapMode: Text.Wrap
        }
    }
}
