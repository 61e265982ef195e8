import QtQuick
import ZmKit
import App

// A one-line value that can be any length (a package's name, a UUID, a variable's name):
// cut with an ellipsis where it does not fit, then shown whole in a tooltip on hover; a
// screen reader reads it whole.
ZmLabel {
    id: root
    elide: Text.ElideRight
    maximumLineCount: 1
    HoverHandler { id: hover }
    ZmToolTip { visible: hover.hovered && root.truncated; text: root.text }
}
