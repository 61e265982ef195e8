import QtQuick
import ZmKit

// Text in one of the theme's text styles; `color` and `font` may still be overridden. It is
// static text in the accessibility tree, named by its text (without the invisible break
// characters a long path carries); a heading sets
// `Accessible.role: Accessible.Heading`, a control's own label `Accessible.ignored: true`
// (the control carries the name).
Text {
    id: root
    objectName: "zm-label"
    property var textStyle: Zm.theme.bodyMedium
    Accessible.role: Accessible.StaticText
    Accessible.name: ZmText.spoken(text)

    color: textStyle.color
    font.family: textStyle.family !== "" ? textStyle.family : Qt.application.font.family
    font.pixelSize: textStyle.size
    font.weight: textStyle.weight > 0 ? textStyle.weight : Font.Normal
    font.letterSpacing: textStyle.letterSpacing
    lineHeightMode: Text.FixedHeight
    lineHeight: Math.round(textStyle.size * textStyle.lineHeight)
    verticalAlignment: Text.AlignVCenter
    // Set, so a name that begins right to left does not turn the label's alignment around.
    horizontalAlignment: Text.AlignLeft
    textFormat: Text.PlainText
}
