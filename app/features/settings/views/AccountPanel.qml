import QtQuick
import ZmKit
import App

// The Account section: the sign-in card while signed out, the sign-out action once in.
SettingsScroll {
    id: root
    objectName: "settings.account"
    readonly property accountView view: Settings.account

    SettingsSectionHeader { width: root.columnWidth; title: root.view.header }
    AppCard {
        objectName: "settings.account.signedOut"
        visible: !root.view.signedIn
        width: root.columnWidth
        emphasis: "primary"
        Column {
            width: parent.width
            spacing: 12
            ZmIcon { glyph: ZmGlyph.User; size: 28; color: Zm.theme.textSecondary }
            ZmLabel {
                width: parent.width
                text: root.view.title
                textStyle: Zm.theme.titleMedium
                color: Zm.theme.textPrimary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ZmLabel {
                width: parent.width
                text: root.view.subtitle
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Flow {
                width: parent.width
                spacing: 8
                TarvoButton {
                    objectName: "settings.account.signIn"
                    kind: "filled"
                    icon: ZmGlyph.LogIn
                    busy: root.view.loading
                    enabled: !root.view.loading
                    text: root.view.signInLabel
                    onClicked: Settings.signIn()
                }
                TarvoButton {
                    objectName: "settings.account.create"
                    kind: "secondary"
                    icon: ZmGlyph.UserPlus
                    text: root.view.createAccountLabel
                    onClicked: Settings.createAccount()
                }
            }
            ZmLabel {
                objectName: "settings.account.waiting"
                visible: root.view.waitingHint !== ""
                width: parent.width
                text: root.view.waitingHint
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            AppAlert {
                objectName: "settings.account.error"
                visible: root.view.error !== ""
                width: parent.width
                tone: "error"
                message: root.view.error
            }
        }
    }
    AppCard {
        objectName: "settings.account.signedIn"
        visible: root.view.signedIn
        width: root.columnWidth
        Row {
            width: parent.width
            spacing: 12
            ZmLabel {
                width: parent.width - signOut.width - 12
                anchors.verticalCenter: parent.verticalCenter
                text: root.view.user
                textStyle: Zm.theme.bodyMedium
                color: Zm.theme.textPrimary
                elide: Text.ElideRight
            }
            TarvoButton {
                id: signOut
                objectName: "settings.account.signOut"
                kind: "secondary"
                icon: ZmGlyph.LogOut
                text: root.view.signOutLabel
                onClicked: Settings.signOut()
            }
        }
    }
}
