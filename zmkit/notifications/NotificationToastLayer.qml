import QtQuick
import QtQuick.Controls
import ZmKit

// The toast stack in the bottom-right corner: one toast per visible notification, oldest at
// the top, 16 px from the right and the hub's bottom offset from the bottom, lifted above any
// action area that keeps clear of toasts (`ToastClearance.keepClear`). It lives in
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
    // Placed again whenever the toasts, the window or a kept-clear area change.
    function place() {
        y = parent ? ToastPlacement.stackBottom(parent, x, width, height) - height : 0
    }
    onHeightChanged: place()
    onXChanged: place()
    onWidthChanged: place()
    Connections {
        target: root.parent
        function onHeightChanged() { Qt.callLater(root.place) }
        function onWidthChanged() { Qt.callLater(root.place) }
    }
    Connections {
        target: NotificationHub
        function onChanged() { root.place() }
    }
    Connections {
        target: ToastPlacement
        function onAreasChanged() { Qt.callLater(root.place) }
    }
    background: Item {}
    // Open as soon as the overlay of a window is there.
    visible: parent !== null
    Component.onCompleted: place()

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
