import QtQuick
import ZmKit
import App

// A right-aligned text button with a glyph, below the row it belongs to.
Item {
    id: root
    property settingsRow row
    signal pressed()

    implicitHeight: button.height + 8
    TarvoButton {
        id: button
        objectName: "settings." + root.row.key + ".button"
        anchors.right: parent.right
        kind: "text"
        icon: root.row.glyph
        text: root.row.buttonLabel
        onClicked: root.pressed()
    }
}
