import QtQuick
import QtQuick.Controls
import ZmKit
import App

// A modal dialog over the whole window with the application's motion: in over 240 ms, out
// over 160 ms, rising 8 px while it fades; instant when animations were off at opening.
// `finish(result)` closes it with a result; a tap on the barrier closes it without one.
// Both end in `finished(result)` (undefined when dismissed).
Popup {
    id: root
    objectName: "tarvo-dialog"
    property var result: undefined
    property bool reduced: false
    signal finished(var result)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    // Escape reaches the dialog (and closes it) only while it has the keyboard focus.
    focus: true
    // The theme of the place the dialog was declared in, which its content inherits, not
    // the overlay's (the process fallback, dark whatever the window shows).
    Zm.theme: contentItem ? contentItem.Zm.theme : ZmThemes.fallback
    // The content draws the box in the dialog background; the shadow falls around it.
    background: Item {
        Item { id: silhouette; anchors.fill: parent }
        ZmShadow {
            objectName: "tarvo-dialog-shadow"
            target: silhouette
            shadows: AppShadows.modal
            radius: DesktopTokens.borderRadiusMd
            fill: root.Zm.theme.dialogBackground
        }
    }
    // The barrier dims and holds what the dialog covers, but not the window's title bar: it
    // still moves the window (the dialog with it) and its buttons still work and are read.
    Overlay.modal: Item {
        containmentMask: barrier
        Rectangle {
            id: barrier
            objectName: "tarvo-dialog-barrier"
            y: WindowFrame.titleBarBottom
            width: parent.width
            height: Math.max(0, parent.height - y)
            color: root.Zm.theme.components.barrier
        }
    }

    function finish(value) {
        result = value
        close()
    }
    onAboutToShow: { reduced = ZmMotion.animationsDisabled; result = undefined; OpenDialogs.opened(root) }
    onClosed: { OpenDialogs.closed(root); finished(result) }
    // The popup's own item would stand in the tree as an unnamed dialog around the content,
    // which is the dialog a screen reader announces, by its title.
    Component.onCompleted: root.contentItem.parent.Accessible.ignored = true

    enter: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: root.reduced ? 0 : 240; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0, 1, 1, 1] }
            NumberAnimation { target: slide; property: "y"; from: 8; to: 0; duration: root.reduced ? 0 : 240; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0, 1, 1, 1] }
        }
    }
    exit: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: root.reduced ? 0 : 160; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.3, 0, 1, 1, 1, 1] }
            NumberAnimation { target: slide; property: "y"; from: 0; to: 8; duration: root.reduced ? 0 : 160; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.3, 0, 1, 1, 1, 1] }
        }
    }
    contentItem.transform: Translate { id: slide }
}
