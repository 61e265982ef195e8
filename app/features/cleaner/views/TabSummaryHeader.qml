import QtQuick
import ZmKit
import App

// The header card of a cleaner tab: its glyph and title, then, with a result, the figures
// and a note under the title, each whole (the note wraps); the tab's buttons on the right.
// `key` names the card (key + ".header") and its summary and note.
AppCard {
    id: root
    property string key: ""
    property int icon: 0
    property string title: ""
    property bool showSummary: false
    property string summary: ""
    property string note: ""
    default property alias actions: actionRow.data
    readonly property var s: Zm.theme.surfaces

    objectName: key + ".header"
    height: Math.max(56, heading.implicitHeight + 2 * effectivePadding)

    // What the card holds itself; the tab's buttons are the default content.
    content: [
        Item {
            width: parent.width - actionRow.width - 12
            height: parent.height
            ZmIcon {
                id: glyph
                glyph: root.icon
                size: 18
                color: Zm.theme.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                id: heading
                x: glyph.width + 10
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                ZmLabel {
                    width: parent.width
                    text: root.title
                    textStyle: Zm.theme.titleSmall
                    font.bold: true
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                }
                JunkMonoLine {
                    objectName: root.key + ".summary"
                    visible: root.showSummary
                    width: Math.min(implicitWidth, parent.width)
                    size: 12
                    tone: root.s.ink
                    text: root.summary
                }
                ZmLabel {
                    objectName: root.key + ".headerNote"
                    visible: root.showSummary && text !== ""
                    width: parent.width
                    text: root.note
                    textStyle: Zm.theme.bodySmall
                    color: root.s.inkMuted
                    wrapMode: Text.Wrap
                }
            }
        },
        Row {
            id: actionRow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
        }
    ]
}
