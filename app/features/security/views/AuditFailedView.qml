import QtQuick
import ZmKit
import App

// A failed audit: its fixed texts and a retry; the failure's own text is not shown.
Item {
    id: root
    objectName: "security.audit.failed"
    required property auditTabView view

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 10
        ZmIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: ZmGlyph.AlertOctagon
            size: 48
            color: Zm.theme.statusCritical
        }
        ZmLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.view.failedTitle
            textStyle: Zm.theme.titleMedium
            Accessible.role: Accessible.Heading
        }
        ZmLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.view.failedHint
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            wrapMode: Text.Wrap
        }
        TarvoButton {
            objectName: "security.audit.retry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.view.retryLabel
            icon: ZmGlyph.RefreshCw
            onClicked: Security.runAudit()
        }
    }
}
