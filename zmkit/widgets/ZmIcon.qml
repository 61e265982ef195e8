import QtQuick
import ZmKit

// A glyph of the icon font, addressed by code point.
Text {
    objectName: "zm-icon"
    property int glyph: 0
    property real size: 16

    text: glyph > 0 ? ZmFonts.glyph(glyph) : ""
    font.family: ZmFonts.icons
    font.pixelSize: size
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: Zm.theme.iconColor
    textFormat: Text.PlainText
}
