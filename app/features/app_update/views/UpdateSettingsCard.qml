import QtQuick
import ZmKit
import App

// The update card of the About settings: the running version, the automatic-check switch,
// the last check, "Check now" and the way to an offered update, and the last error. A copy
// whose updates come from the system shows that notice instead of the rows.
AppCard {
    id: root
    objectName: "update-settings-card"
    readonly property var view: AppUpdate.card
    // The product icon at the head of the card.
    property int icon: ZmGlyph.Rocket
    emphasis: "standard"

    Column {
        width: parent.width
        spacing: 14

        Item {
            width: parent.width
            height: Math.max(36, header.implicitHeight)
            ZmIcon {
                id: productIcon
                anchors.verticalCenter: parent.verticalCenter
                glyph: root.icon
                size: 28
                color: Zm.theme.primaryColor
            }
            Column {
                id: header
                anchors.left: productIcon.right
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                ZmLabel {
                    objectName: "update-card-product"
                    text: root.view.productName
                    textStyle: Zm.theme.titleMedium
                    font.weight: Font.Bold
                    color: Zm.theme.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                ZmLabel {
                    objectName: "update-card-version"
                    text: root.view.versionText
                    textStyle: Zm.theme.bodySmall
                    color: Zm.theme.textSecondary
                }
            }
            TarvoSpinner {
                objectName: "update-card-spinner"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.view.checking
            }
        }
        UpdatesManagedNotice {
            width: parent.width
            visible: root.view.managed
            title: root.view.managedTitle
            message: root.view.managedMessage
        }
        Column {
            objectName: "update-card-rows"
            width: parent.width
            visible: !root.view.managed
            spacing: 14

            Item {
                width: parent.width
                height: Math.max(autoCheck.height, switchTexts.implicitHeight)
                Column {
                    id: switchTexts
                    width: parent.width - autoCheck.width - 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    ZmLabel {
                        width: parent.width
                        text: root.view.autoCheckTitle
                        textStyle: Zm.theme.labelLarge
                        color: Zm.theme.textPrimary
                        wrapMode: Text.Wrap
                    }
                    ZmLabel {
                        width: parent.width
                        text: root.view.autoCheckSubtitle
                        textStyle: Zm.theme.bodySmall
                        color: Zm.theme.textSecondary
                        wrapMode: Text.Wrap
                    }
                }
                TarvoSwitch {
                    id: autoCheck
                    objectName: "update-card-auto-check"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: root.view.autoCheck
                    Accessible.name: root.view.autoCheckTitle
                    onToggled: (newValue) => AppUpdate.setAutoCheck(newValue)
                }
            }
            Item {
                width: parent.width
                height: lastChecked.implicitHeight
                ZmLabel {
                    text: root.view.lastCheckedTitle
                    textStyle: Zm.theme.bodyMedium
                    color: Zm.theme.textSecondary
                }
                ZmLabel {
                    id: lastChecked
                    objectName: "update-card-last-checked"
                    anchors.right: parent.right
                    text: root.view.lastCheckedText
                    textStyle: Zm.theme.bodyMedium
                    color: Zm.theme.textPrimary
                }
            }
            Row {
                spacing: 8
                TarvoButton {
                    objectName: "update-card-check-now"
                    kind: "secondary"
                    enabled: root.view.checkNowEnabled
                    text: root.view.checkNowText
                    onClicked: AppUpdate.openCheck()
                }
                TarvoButton {
                    objectName: "update-card-update"
                    visible: root.view.updateButton
                    kind: "filled"
                    text: root.view.updateText
                    onClicked: AppUpdate.openDetails()
                }
                AppBadge {
                    objectName: "update-card-up-to-date"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.view.upToDate
                    label: root.view.upToDateText
                    tone: "success"
                }
            }
            AppAlert {
                objectName: "update-card-error"
                width: parent.width
                visible: root.view.hasError
                tone: "error"
                message: root.view.errorText
            }
        }
    }
}
