import QtQuick
import ZmKit
import App

// A 9 x 9 status mark: "good", "warning", "critical" or "idle".
GlyphPainter {
    objectName: "status-glyph"
    property string glyphState: "idle"
    width: 9
    height: 9
    state: glyphState
    color: glyphState === "good" ? Zm.theme.statusGood
         : glyphState === "warning" ? Zm.theme.statusWarningColor
         : glyphState === "critical" ? Zm.theme.statusCritical : Zm.theme.onSurfaceVariant
}
