import QtQuick
import ZmKit
import App

// The texts on the left of a settings row: its title and, when given, a smaller muted
// description below.
Column {
    id: root
    property string title: ""
    property string description: ""
    spacing: 2

    ZmLabel {
        width: parent.width
        text: root.title
        textStyle: Zm.theme.bodyMedium
        color: Zm.theme.textPrimary
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    ZmLabel {
        width: parent.width
        visible: root.description !== ""
        text: root.description
        textStyle: Zm.theme.bodySmall
        color: Zm.theme.textSecondary
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
