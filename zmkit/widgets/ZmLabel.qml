import QtQuick
import ZmKit

// Text in one of the theme's text styles; `color` and `font` may still be overridden.
Text {
    id: root
    objectName: "zm-label"
    property var textStyle: Zm.theme.bodyMedium

    color: textStyle.color
    font.family: textStyle.family !== "" ? textStyle.family : Qt.application.font.family
    font.pixelSize: textStyle.size
    font.weight: textStyle.weight > 0 ? textStyle.weight : Font.Normal
    font.letterSpacing: textStyle.letterSpacing
    lineHeightMode: Text.FixedHeight
    lineHeight: Math.round(textStyle.size * textStyle.lineHeight)
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
}
