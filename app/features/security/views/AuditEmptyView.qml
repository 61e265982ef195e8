import QtQuick
import ZmKit
import App

// Before the first audit: what it does and the button that runs it.
Flickable {
    id: root
    objectName: "security.audit.empty"
    required property auditTabView view
    contentHeight: card.height + 40
    clip: true

    AppCard {
        id: card
        x: 24
        y: 16
        width: root.width - 48
        height: empty.implicitHeight + 48
        TarvoEmptyState {
            id: empty
            anchors.fill: parent
            icon: ZmGlyph.ShieldCheck
            title: root.view.emptyTitle
            message: root.view.emptyBody
            actions: [
                TarvoButton {
                    objectName: "security.audit.run"
                    icon: ZmGlyph.ShieldCheck
                    text: root.view.runLabel
                    onClicked: Security.runAudit()
                }
            ]
        }
    }
}
