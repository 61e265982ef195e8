import QtQuick
import ZmKit
import App

// The centred state of a tab: a spinner with a line, or an icon, title, message and an
// optional action button.
Item {
    id: root
    property bool busy: false
    property bool error: false
    property int icon: 0
    property string title: ""
    property string message: ""
    property string actionLabel: ""
    signal action()

    Column {
        visible: root.busy
        anchors.centerIn: parent
        spacing: 12
        TarvoSpinner {
            anchors.horizontalCenter: parent.horizontalCenter
            accessibleName: root.title
        }
        ZmLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.title !== ""
            text: root.title
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
        }
    }
    TarvoEmptyState {
        visible: !root.busy
        anchors.centerIn: parent
        width: Math.min(parent.width, 480)
        error: root.error
        icon: root.icon
        title: root.title
        message: root.message
        actions: [
            TarvoButton {
                visible: root.actionLabel !== ""
                kind: "secondary"
                text: root.actionLabel
                onClicked: root.action()
            }
        ]
    }
}
