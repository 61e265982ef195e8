import QtQuick
import ZmKit
import App

// The heading of a section of an update dialog.
ZmLabel {
    objectName: "update-section-heading"
    textStyle: Zm.theme.titleSmall
    color: Zm.theme.textPrimary
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
