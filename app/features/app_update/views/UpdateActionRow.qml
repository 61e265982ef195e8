import QtQuick
import ZmKit
import App

// The buttons of an update screen from its action model, left to right: the filled one is
// the primary action. Each button's element key is its action's key.
Row {
    id: root
    objectName: "update-action-row"
    property alias model: buttons.model
    signal triggered(string key)
    spacing: 8

    Repeater {
        id: buttons
        delegate: TarvoButton {
            required property string key
            required property string caption
            required property bool filled
            objectName: key
            text: caption
            kind: filled ? "filled" : "secondary"
            onClicked: root.triggered(key)
        }
    }
}
