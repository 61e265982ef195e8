import QtQuick
import ZmKit
import App

// The About section: identity and version, the About dialog, the update card, the links to
// the website, the open-source notices and the legal documents, the product family and
// the credits.
SettingsScroll {
    id: root
    objectName: "settings.about"
    readonly property aboutSectionView view: Settings.about

    SettingsSectionHeader { width: root.columnWidth; title: root.view.title }
    Row {
        spacing: 16
        Image {
            width: 64
            height: 64
            sourceSize: Qt.size(128, 128)
            source: "qrc:/App/assets/branding/logo_icon.svg"
            Accessible.ignored: true
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            ZmLabel {
                text: root.view.productName
                textStyle: Zm.theme.titleLarge
                color: Zm.theme.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ZmLabel {
                objectName: "settings.about.version"
                text: root.view.versionLine
                textStyle: Zm.theme.bodySmall
                font.family: ZmFonts.mono
                color: Zm.theme.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            ZmLabel {
                width: root.columnWidth - 80
                text: root.view.technologyLine
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
    Item { width: 1; height: 16 }
    AppCard {
        width: root.columnWidth
        padding: 4
        AboutLinkTile {
            objectName: "settings.about.openDialog"
            width: parent.width
            glyph: ZmGlyph.Info
            label: root.view.openDialogLabel
            onTapped: Shell.pages.requestAbout()
        }
    }
    Item { width: 1; height: 12 }
    // The update settings card, where this build has one.
    Loader {
        objectName: "settings.about.updateCard"
        width: root.columnWidth
        source: Settings.updateCard
    }
    Item { width: 1; height: 12 }
    AppCard {
        width: root.columnWidth
        padding: 4
        Column {
            width: parent.width
            Repeater {
                model: root.view.links
                delegate: Column {
                    required property aboutLink modelData
                    required property int index
                    width: parent.width
                    Rectangle {
                        visible: index > 0
                        width: parent.width
                        height: 1
                        color: Zm.theme.dividerColor
                    }
                    AboutLinkTile {
                        objectName: "settings.about.link." + modelData.key
                        width: parent.width
                        glyph: modelData.glyph
                        label: modelData.label
                        onTapped: Settings.activateLink(modelData.key)
                    }
                }
            }
        }
    }
    Item { width: 1; height: 12 }
    ZelmorFamilyPromoButton {
        objectName: "settings.about.family"
        width: root.columnWidth
        labels: root.view.family
        onOpenRequested: Settings.activateLink("family")
    }
    Item { width: 1; height: 20 }
    ZmLabel {
        width: root.columnWidth
        horizontalAlignment: Text.AlignHCenter
        text: root.view.copyright
        textStyle: Zm.theme.bodySmall
        color: Zm.theme.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    ZmLabel {
        width: root.columnWidth
        horizontalAlignment: Text.AlignHCenter
        text: root.view.madeIn
        textStyle: Zm.theme.bodySmall
        color: Zm.theme.textHint
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
