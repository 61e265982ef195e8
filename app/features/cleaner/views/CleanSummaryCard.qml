import QtQuick
import ZmKit
import App

// The compact summary after a clean that was stopped or failed with no results left.
Item {
    id: root
    objectName: "cleaner.junk.summaryCard"
    readonly property cleanSummaryCardView view: Cleaner.summaryCard
    signal done()
    implicitHeight: view.failed ? failure.implicitHeight : view.hasSummary ? card.implicitHeight : 0

    CleanFailureCard {
        id: failure
        width: parent.width
        visible: root.view.failed
        view: root.view
        onDone: root.done()
    }
    AppCard {
        id: card
        width: parent.width
        visible: !root.view.failed && root.view.hasSummary
        padding: 32
        Column {
            width: parent.width
            spacing: 10
            ZmIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: ZmGlyph.CheckCircle2
                size: 40
                color: Zm.theme.statusGood
            }
            ZmLabel {
                objectName: "cleaner.junk.summaryCard.freed"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.view.freedText
                textStyle: Zm.theme.headlineSmall
                font.weight: Font.Bold
            }
            ZmLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.view.deletedText
                textStyle: Zm.theme.bodyMedium
                color: Zm.theme.onSurfaceVariant
            }
            Repeater {
                model: root.view.rows
                delegate: Item {
                    required property cleanSummaryCardRow modelData
                    width: parent.width
                    height: 22
                    Row {
                        spacing: 8
                        anchors.verticalCenter: parent.verticalCenter
                        ZmIcon { glyph: modelData.icon; size: 14; color: Zm.theme.onSurfaceVariant }
                        ZmLabel { text: modelData.label; textStyle: Zm.theme.bodySmall }
                    }
                    ZmLabel {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.size
                        textStyle: Zm.theme.bodySmall
                        font.weight: Font.DemiBold
                    }
                }
            }
            AppAlert {
                width: parent.width
                visible: root.view.alertText !== ""
                tone: "warning"
                message: root.view.alertText
            }
            TarvoButton {
                anchors.horizontalCenter: parent.horizontalCenter
                kind: "filled"
                text: root.view.doneLabel
                onClicked: root.done()
            }
        }
    }
}
