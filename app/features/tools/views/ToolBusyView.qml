import QtQuick
import ZmKit
import App

// A centred spinner over one or two lines of text, for a tool's running work.
Item {
    id: root
    property string text: ""
    property string note: ""
    Accessible.role: Accessible.StatusBar
    Accessible.name: text

    Column {
        anchors.centerIn: parent
        width: Math.min(420, root.width - 40)
        spacing: 10
        TarvoSpinner {
            anchors.horizontalCenter: parent.horizontalCenter
            accessibleName: root.text
        }
        ZmLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            textStyle: Zm.theme.bodyMedium
            wrapMode: Text.Wrap
        }
        ZmLabel {
            width: parent.width
            visible: root.note !== ""
            horizontalAlignment: Text.AlignHCenter
            text: root.note
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            wrapMode: Text.Wrap
        }
    }
}
