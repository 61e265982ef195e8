import QtQuick
import ZmKit

// The toast stack in the bottom-right corner: one toast per visible notification, oldest at
// the top, 16 px from the right and the hub's bottom offset from the bottom.
Item {
    id: root
    objectName: "notification-toast-layer"
    anchors.fill: parent
    z: 1000

    Column {
        id: stack
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: NotificationHub.bottomOffset
        width: Math.min(root.width - 32, 400)
        spacing: 8
        Repeater {
            model: NotificationHub.toasts
            delegate: ZmNotificationToast {
                required property var modelData
                notification: modelData
                width: stack.width
            }
        }
    }
}
