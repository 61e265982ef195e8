import QtQuick
import ZmKit
import App

// The remarks on a category, one per line with their size when they have one.
Column {
    id: root
    objectName: "cleaner.junk.notes"
    property var notes: []
    spacing: 6
    Repeater {
        model: root.notes
        delegate: Row {
            required property junkNoteLine modelData
            width: root.width
            spacing: 8
            ZmIcon {
                glyph: ZmGlyph.Info
                size: 14
                color: Zm.theme.textHint
            }
            ZmLabel {
                width: parent.width - 22 - (bytes.visible ? bytes.width + 8 : 0)
                text: modelData.text
                textStyle: Zm.theme.bodySmall
                wrapMode: Text.Wrap
            }
            ZmLabel {
                id: bytes
                visible: modelData.sizeText !== ""
                text: modelData.sizeText
                textStyle: Zm.theme.bodySmall
                font.weight: Font.DemiBold
            }
        }
    }
}
