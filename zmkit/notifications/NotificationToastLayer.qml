import QtQuick
import QtQuick.Controls
import ZmKit

// The toast stack: one toast per visible notification, oldest at the top, in the bottom-right
// corner unless a control the user can reach is there; then where `ToastPlacement` finds
// room. It lives in the window's overlay above every dialog and its dimming, so a toast
// posted while a dialog is open is seen and can be clicked; it takes input only where a
// toast is. It is open only while a toast shows, so assistive technology finds the toasts,
// each an alert named by its title, and never an empty layer.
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
    readonly property bool showing: NotificationHub.toasts.length > 0

    // Placed again when the toasts or the window change, and while toasts show, a few times
    // a second, as the scene under them changes (a dialog opens, a bar appears).
    function place() {
        if (!parent)
            return
        const spot = ToastPlacement.place(stack, stack.width, stack.implicitHeight)
        if (spot.width <= 0)
            return
        stack.width = spot.width
        x = spot.x
        y = spot.y
    }
    onHeightChanged: Qt.callLater(place)
    Connections {
        target: root.parent
        function onHeightChanged() { Qt.callLater(root.place) }
        function onWidthChanged() { Qt.callLater(root.place) }
    }
    Connections {
        target: NotificationHub
        function onChanged() { Qt.callLater(root.place) }
    }
    Timer {
        objectName: "notification-toast-replace"
        interval: 250
        repeat: true
        running: root.visible
        onTriggered: root.place()
    }
    background: Item {}
    visible: parent !== null && showing
    onAboutToShow: place()
    Component.onCompleted: {
        // The popup's own item would stand in the tree as an empty dialog around the toasts;
        // the toasts themselves are what is read, each named by its title.
        root.contentItem.parent.Accessible.ignored = true
        place()
    }

    Column {
        id: stack
        width: 400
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
