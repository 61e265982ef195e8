import QtQuick
import QtQuick.Controls
import ZmKit

// The toast stack in the bottom-right corner: one toast per visible notification, oldest at
// the top, 16 px from the right and the hub's bottom offset from the bottom. It lives in
// the window's overlay above every dialog and its dimming, so a toast posted while a dialog
// is open is seen and can be clicked; it takes input only where a toast is.
Popup {
    id: root
    objectName: "notification-toast-layer"
    parent: Overlay.overlay
    z: 1000
    modal: false
    dim: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: stack.width
    height: stack.implicitHeight
    x: parent ? parent.width - width - 16 : 0
    y: parent ? parent.height - height - NotificationHub.bottomOffset : 0
    background: Item {}
    // Open as soon as the overlay of a window is there.
    visible: parent !== null

    Column {
        id: stack
        width: root.parent ? Math.min(root.parent.width - 32, 400) : 400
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
