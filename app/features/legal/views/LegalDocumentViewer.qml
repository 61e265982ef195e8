import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The document itself: a strip with its glyph and title, then its text, which scrolls on
// its own and cannot be selected. A link opens outside when it is a web or mail address.
Item {
    id: root
    objectName: "legal.viewer"
    property legalDocumentView view
    property string html: ""
    property color linkColor

    Rectangle {
        id: strip
        width: parent.width
        height: 48
        color: Zm.theme.baseColor
        Row {
            x: 32
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            ZmIcon { glyph: root.view.glyph; size: 18; color: Zm.theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
            ZmLabel {
                text: root.view.title
                textStyle: Zm.theme.bodyLarge
                font.weight: Font.Bold
                color: Zm.theme.textPrimary
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Zm.theme.borderColor }
    }
    Flickable {
        anchors.top: strip.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: text.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZmScrollBar {}

        Text {
            id: text
            objectName: "legal.text"
            x: 32
            y: 24
            width: Math.min(parent.width - 64, 760)
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            text: root.html
            color: Zm.theme.textPrimary
            linkColor: root.linkColor
            font.family: ZmFonts.body
            font.pixelSize: 14
            Accessible.role: Accessible.StaticText
            Accessible.name: root.view.title
            onLinkActivated: (link) => Legal.openLink(link)
            HoverHandler { cursorShape: text.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor }
        }
    }
}
