import QtQuick
import ZmKit
import App

// One cell of the attribute table: a line of text, cut with an ellipsis and then whole in
// its tooltip (a drive names its attributes and raw values as it likes).
TarvoElidedLabel {
    property bool mono: false
    property bool muted: false
    property bool bold: false
    textStyle: Zm.theme.bodySmall
    Binding on font.family { when: mono; value: ZmFonts.mono }
    Binding on font.weight { when: bold; value: Font.DemiBold }
    color: muted ? Zm.theme.textSecondary : Zm.theme.textPrimary
}
