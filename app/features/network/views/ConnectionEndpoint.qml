import QtQuick
import ZmKit
import App

// An endpoint in a table column, laid out in its pieces (the address, or an IPv6 address's
// groups, then the port): a line breaks only between two pieces, so the port goes on a
// line of its own rather than break inside it.
Flow {
    id: root
    property string text
    property var pieces: []
    // How many lines the endpoint takes.
    readonly property int lineCount: repeater.count > 0 && repeater.itemAt(0)
                                     ? Math.round(height / repeater.itemAt(0).height) : 0
    rightPadding: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Repeater {
        id: repeater
        model: root.pieces
        delegate: ZmLabel {
            required property string modelData
            text: modelData
            font.family: ZmFonts.mono
            font.pixelSize: 11
            Accessible.ignored: true
        }
    }
}
