import QtQuick
import QtQuick.Controls
import ZmKit

// The maker's other applications: desktop, mobile and editor plug-ins, each opening the
// download page. `labels` is the caller's record of texts: pageTitle, familyTitle,
// subtitle, back, desktopHeading, mobileHeading, ideHeading, install, learnMore,
// getOnStore, openMarketplace, comingSoon, ideCardTitle, ideCardDescription, promoTitle,
// promoSubtitle.
Rectangle {
    id: root
    objectName: "zelmor-family-page"
    property string currentAppId: "ZELMOR_TARVO"
    property var labels: ({})
    signal closeRequested()

    color: Zm.theme.baseColor

    ZelmorFamilyModel {
        id: family
        currentAppId: root.currentAppId
    }

    Column {
        anchors.fill: parent
        CustomTitleBar {
            id: titleBar
            width: parent.width
            title: "Zelmor"
        }
        Rectangle {
            id: headerBar
            width: parent.width
            height: 48
            color: Zm.theme.chromeColor
            ZmLabel {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: root.labels.pageTitle || ""
                Accessible.role: Accessible.Heading
                font.family: Qt.application.font.family
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: Zm.theme.textPrimary
                elide: Text.ElideRight
            }
            HoverIconButton {
                id: closeButton
                objectName: "zelmor-family-close"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                icon: ZmGlyph.X
                size: 18
                tooltip: root.labels.back || ""
                onTapped: root.closeRequested()
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Zm.theme.borderColor
            }
        }
        Flickable {
            width: parent.width
            height: parent.height - titleBar.height - headerBar.height
            contentHeight: bodyColumn.height + 48
            clip: true
            ScrollBar.vertical: ZmScrollBar {}
            Column {
                id: bodyColumn
                width: Math.min(parent.width - 48, 960)
                x: (parent.width - width) / 2
                y: 24
                spacing: 20
                Column {
                    width: parent.width
                    spacing: 6
                    ZmLabel {
                        width: parent.width
                        text: root.labels.familyTitle || ""
                        Accessible.role: Accessible.Heading
                        font.family: Qt.application.font.family
                        font.pixelSize: 22
                        font.weight: Font.DemiBold
                        font.letterSpacing: -0.3
                        color: Zm.theme.textPrimary
                        wrapMode: Text.Wrap
                    }
                    ZmLabel {
                        width: parent.width
                        text: root.labels.subtitle || ""
                        font.family: Qt.application.font.family
                        font.pixelSize: 13
                        font.weight: Font.Normal
                        color: Zm.theme.textSecondary
                        wrapMode: Text.Wrap
                    }
                }
                AppSection {
                    width: parent.width
                    visible: family.desktop.length > 0
                    title: root.labels.desktopHeading || ""
                    FamilyProductGrid {
                        width: parent.width
                        rows: family.desktop
                        maxColumns: 3
                        labels: root.labels
                        installUrl: family.installUrl
                    }
                }
                AppSection {
                    width: parent.width
                    visible: family.mobile.length > 0
                    title: root.labels.mobileHeading || ""
                    FamilyProductGrid {
                        width: parent.width
                        rows: family.mobile
                        maxColumns: 2
                        labels: root.labels
                        installUrl: family.installUrl
                    }
                }
                AppSection {
                    width: parent.width
                    visible: family.ide.length > 0
                    title: root.labels.ideHeading || ""
                    FamilyIdeCard {
                        width: parent.width
                        rows: family.ide
                        labels: root.labels
                        installUrl: family.installUrl
                    }
                }
            }
        }
    }
}
