import QtQuick
import ZmKit
import App

// A heading of the About dialog's groups.
ZmLabel {
    textStyle: Zm.theme.labelLarge
    font.weight: Font.Bold
    color: Zm.theme.textPrimary
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
