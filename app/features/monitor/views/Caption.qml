import QtQuick
import ZmKit
import App

// A small muted caption above a chart or a list.
ZmLabel {
    objectName: "monitor.caption"
    textStyle: Zm.theme.labelMedium
    color: Zm.theme.textSecondary
    elide: Text.ElideRight
}
