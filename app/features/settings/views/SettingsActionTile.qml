import QtQuick
import ZmKit
import App

// A settings row with an outlined button; a destructive action's button is drawn in the
// critical status colours.
Item {
    id: root
    property settingsRow row
    signal pressed()

    implicitHeight: Math.max(texts.implicitHeight, button.height) + 20
    SettingsRowTexts {
        id: texts
        y: 10
        width: parent.width - button.width - 24
        title: root.row.title
        description: root.row.description
    }
    TarvoButton {
        id: button
        objectName: "settings." + root.row.key + ".button"
        anchors.right: parent.right
        anchors.verticalCenter: texts.verticalCenter
        kind: root.row.destructive ? "filled" : "secondary"
        destructive: root.row.destructive
        text: root.row.buttonLabel
        Accessible.description: root.row.title
        onClicked: root.pressed()
    }
}
