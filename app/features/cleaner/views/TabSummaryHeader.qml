import QtQuick
import ZmKit
import App

// The header card of a cleaner tab: its glyph and title, then, with a result, the figures
// and a note under the title, each whole (the note wraps); the tab's buttons on the right,
// or under the title when beside them the title or the figures would be cut. `key` names
// the card (key + ".header") and its summary and note.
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

    readonly property bool stacked: glyph.width + 10 + 12 + actionRow.width
        + Math.max(titleLabel.implicitWidth, root.showSummary ? summaryLine.implicitWidth : 0)
        > width - 2 * effectivePadding

    objectName: key + ".header"
    height: Math.max(56, heading.implicitHeight + 2 * effectivePadding
                         + (stacked ? actionRow.height + 10 : 0))

    // What the card holds itself; the tab's buttons are the default content.
    content: [
        Item {
            width: root.stacked ? parent.width : parent.width - actionRow.width - 12
            height: root.stacked ? heading.implicitHeight : parent.height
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
                    id: titleLabel
                    width: parent.width
                    text: root.title
                    textStyle: Zm.theme.titleSmall
                    font.bold: true
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                }
                JunkMonoLine {
                    id: summaryLine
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
            x: parent.width - width
            y: root.stacked ? parent.height - height : (parent.height - height) / 2
            spacing: 8
        }
    ]
}
