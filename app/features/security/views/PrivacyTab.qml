import QtQuick
import ZmKit
import App

// The privacy permissions: the Linux explanation, loading, failed, the list of services,
// or the empty view with its load button. Nothing here changes a permission.
Item {
    id: root
    objectName: "security.privacy"
    readonly property privacyTabView view: Security.privacy

    AppCard {
        objectName: "security.privacy.message"
        visible: root.view.mode === "linux" || root.view.mode === "empty" || root.view.mode === "error"
        x: 24
        y: 16
        width: root.width - 48
        height: message.implicitHeight + 48
        TarvoEmptyState {
            id: message
            anchors.fill: parent
            error: root.view.mode === "error"
            icon: root.view.mode === "error" ? ZmGlyph.AlertOctagon : ZmGlyph.ShieldAlert
            title: root.view.title
            message: root.view.mode === "error" ? root.view.hint : root.view.message
            actions: [
                TarvoButton {
                    objectName: "security.privacy.load"
                    visible: root.view.mode !== "linux"
                    icon: ZmGlyph.RefreshCw
                    text: root.view.actionLabel
                    onClicked: Security.loadPermissions()
                }
            ]
        }
    }
    Column {
        objectName: "security.privacy.loading"
        visible: root.view.mode === "loading"
        anchors.centerIn: parent
        spacing: 12
        TarvoSpinner { anchors.horizontalCenter: parent.horizontalCenter }
        ZmLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.view.message
            textStyle: Zm.theme.bodyMedium
            color: Zm.theme.textSecondary
        }
    }
    Flickable {
        objectName: "security.privacy.list"
        visible: root.view.mode === "list"
        anchors.fill: parent
        contentHeight: list.height + 40
        clip: true
        Column {
            id: list
            x: 24
            y: 16
            width: root.width - 48
            spacing: 8
            AppCard {
                width: parent.width
                height: 56
                padding: 14
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    ZmIcon { glyph: ZmGlyph.ShieldAlert; size: 18; color: Zm.theme.textSecondary }
                    ZmLabel {
                        objectName: "security.privacy.count"
                        text: root.view.countText
                        textStyle: Zm.theme.bodyMedium
                        Accessible.role: Accessible.Heading
                    }
                }
                TarvoButton {
                    objectName: "security.privacy.refresh"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    kind: "text"
                    icon: ZmGlyph.RefreshCw
                    text: root.view.refreshLabel
                    onClicked: Security.loadPermissions()
                }
            }
            Repeater {
                model: root.view.cards
                delegate: PrivacyCard {
                    required property privacyCardView modelData
                    width: list.width
                    card: modelData
                }
            }
        }
    }
}
