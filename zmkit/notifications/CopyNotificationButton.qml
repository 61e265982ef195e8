import QtQuick
import ZmKit

// Copies the notification's plain text; shows a check for one second afterwards.
NotificationIconButton {
    id: root
    objectName: "zm-toast-copy"
    property var notification
    property bool copied: false
    icon: copied ? ZmGlyph.Check : ZmGlyph.Copy
    tooltip: copied ? KitTexts.texts.notificationsCopied : KitTexts.texts.notificationsCopy
    onTapped: {
        if (!notification) return
        ZmClipboard.setText(notification.plainText())
        copied = true
        reset.restart()
    }
    Timer {
        id: reset
        interval: 1000
        onTriggered: root.copied = false
    }
}
