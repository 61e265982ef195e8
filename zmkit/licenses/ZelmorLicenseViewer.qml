import QtQuick
import QtQuick.Controls
import ZmKit

// The open-source notices of every package in the application: search, licence family
// chips, the package list and the notice with a copy button. Its texts are fixed English.
Rectangle {
    id: root
    objectName: "zelmor-license-viewer"
    property string applicationName: ""
    readonly property alias state: viewer
    signal closeRequested()

    color: Zm.theme.baseColor

    LicenseViewerState { id: viewer }

    CustomTitleBar {
        id: windowTitleBar
        width: parent.width
        title: root.applicationName
    }
    Rectangle {
        id: titleBar
        anchors.top: windowTitleBar.bottom
        width: parent.width
        height: 52
        color: Zm.theme.chromeColor
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 78
            anchors.right: countBadge.left
            height: parent.height
            spacing: 0
            HoverIconButton {
                objectName: "license-viewer-back"
                icon: ZmGlyph.ChevronLeft
                size: 16
                tooltip: "Back"
                onTapped: root.closeRequested()
                anchors.verticalCenter: parent.verticalCenter
            }
            Item { width: 12; height: 1 }
            ZmLabel { anchors.verticalCenter: parent.verticalCenter; text: "Open-Source Licenses"; font.family: Qt.application.font.family; font.pixelSize: 16; font.weight: Font.DemiBold; color: Zm.theme.textPrimary }
            Item { width: 10; height: 1 }
            ZmLabel { anchors.verticalCenter: parent.verticalCenter; text: "·"; font.family: Qt.application.font.family; font.pixelSize: 16; color: Zm.theme.textSecondary }
            Item { width: 10; height: 1 }
            ZmLabel { anchors.verticalCenter: parent.verticalCenter; text: root.applicationName; font.family: Qt.application.font.family; font.pixelSize: 13; color: Zm.theme.textSecondary; elide: Text.ElideRight }
        }
        Rectangle {
            id: countBadge
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: countText.implicitWidth + 20
            height: countText.implicitHeight + 8
            radius: DesktopTokens.borderRadiusSm
            color: Qt.alpha(Zm.theme.primaryColor, 0.10)
            border.color: Qt.alpha(Zm.theme.primaryColor, 0.25)
            ZmLabel {
                id: countText
                anchors.centerIn: parent
                text: viewer.countBadgeText
                font.family: Qt.application.font.family
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: Zm.theme.primaryColor
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Zm.theme.borderColor }
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: viewer.loading
        running: visible
    }

    Item {
        id: contentArea
        visible: !viewer.loading
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        readonly property bool wide: viewer.wideLayout(width)

        LicenseListPane {
            id: listPane
            visible: contentArea.wide || !viewer.hasSelection
            width: contentArea.wide ? 320 : contentArea.width
            height: parent.height
            viewer: viewer
        }
        Rectangle {
            visible: contentArea.wide
            x: 320
            width: 1
            height: parent.height
            color: Zm.theme.borderColor
        }
        Item {
            id: detailArea
            visible: contentArea.wide || viewer.hasSelection
            x: contentArea.wide ? 321 : 0
            width: contentArea.width - x
            height: parent.height

            Rectangle {
                id: narrowHeader
                visible: !contentArea.wide
                width: parent.width
                height: visible ? 44 : 0
                color: "transparent"
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    HoverIconButton { icon: ZmGlyph.ChevronLeft; size: 16; tooltip: "Back"; onTapped: viewer.selectedPackage = "" }
                    ZmLabel { text: viewer.selectedPackage; font.family: Qt.application.font.family; font.pixelSize: 14; font.weight: Font.DemiBold; color: Zm.theme.textPrimary; anchors.verticalCenter: parent.verticalCenter }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Zm.theme.borderColor }
            }
            LicenseDetailPane {
                visible: viewer.hasSelection
                y: narrowHeader.height
                width: parent.width
                height: parent.height - y
                viewer: viewer
            }
            Column {
                objectName: "license-viewer-empty"
                visible: !viewer.hasSelection
                anchors.centerIn: parent
                spacing: 0
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 56; height: 56; radius: 28
                    color: Qt.alpha(Zm.theme.primaryColor, 0.08)
                    border.color: Qt.alpha(Zm.theme.primaryColor, 0.20)
                    ZmIcon { anchors.centerIn: parent; glyph: ZmGlyph.FileText; size: 24; color: Zm.theme.primaryColor }
                }
                Item { width: 1; height: 16 }
                ZmLabel { anchors.horizontalCenter: parent.horizontalCenter; text: "Select a package to view its license"; font.family: Qt.application.font.family; font.pixelSize: 14; font.weight: Font.DemiBold; color: Zm.theme.textPrimary }
                Item { width: 1; height: 6 }
                ZmLabel { anchors.horizontalCenter: parent.horizontalCenter; text: viewer.poweredByText; font.family: Qt.application.font.family; font.pixelSize: 12; color: Zm.theme.textSecondary }
            }
        }
    }
}
