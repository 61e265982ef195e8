import QtQuick
import ZmKit
import App

// A step's large glyph (when it has one), title and subtitle, centred.
Column {
    id: root
    property int glyph: 0
    property string title: ""
    property string subtitle: ""
    spacing: 8

    ZmIcon {
        visible: root.glyph > 0
        anchors.horizontalCenter: parent.horizontalCenter
        glyph: root.glyph
        size: 40
        color: Zm.theme.primaryColor
    }
    ZmLabel {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        textStyle: Zm.theme.headlineSmall
        color: Zm.theme.textPrimary
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    ZmLabel {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.subtitle
        textStyle: Zm.theme.bodyMedium
        color: Zm.theme.textSecondary
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
