import QtQuick
import ZmKit
import App

// A list's title with its note at the right end.
Item {
    id: root
    property string title: ""
    property string note: ""
    height: titleText.implicitHeight + 8

    ZmLabel {
        id: titleText
        width: parent.width - noteText.implicitWidth - 12
        text: root.title
        textStyle: Zm.theme.titleMedium
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
    }
    AuditNote {
        id: noteText
        anchors.right: parent.right
        anchors.verticalCenter: titleText.verticalCenter
        text: root.note
    }
}
