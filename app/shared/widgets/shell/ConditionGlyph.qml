import QtQuick
import ZmKit
import App

// The icon of an open finding's severity in its status colour.
ZmIcon {
    objectName: "condition-glyph"
    property int severity: 0
    glyph: Shell.conditionIcon(severity)
    size: 14
    color: Shell.conditionColour(Zm.theme, severity)
}
