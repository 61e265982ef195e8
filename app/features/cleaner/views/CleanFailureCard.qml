import QtQuick
import ZmKit
import App

// A clean that failed: the error glyph, the title, the failure and Done.
AppCard {
    id: root
    objectName: "cleaner.junk.cleanFailure"
    property cleanSummaryCardView view
    signal done()
    padding: 32

    Column {
        width: parent.width
        spacing: 10
        ZmIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: ZmGlyph.AlertOctagon
            size: 40
            color: Zm.theme.statusCritical
        }
        ZmLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.view.failureTitle
            textStyle: Zm.theme.titleMedium
            font.weight: Font.Bold
        }
        ZmLabel {
            objectName: "cleaner.junk.cleanFailure.body"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.view.failureBody
            textStyle: Zm.theme.bodyMedium
            color: Zm.theme.onSurfaceVariant
            wrapMode: Text.Wrap
        }
        TarvoButton {
            anchors.horizontalCenter: parent.horizontalCenter
            kind: "filled"
            text: root.view.doneLabel
            onClicked: root.done()
        }
    }
}
